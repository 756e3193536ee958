// zolt: the program in a Unix terminal.
#include "platform/unix/colormode.h"
#include "platform/unix/dos.h"
#include "platform/unix/events.h"
#include "platform/unix/present.h"
#include "platform/unix/terminal.h"
#include "shell/zolt.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!standardInputIsTerminal()) {
        std::fputs("zolt: standard input is not a terminal; start zolt in a terminal.\n", stderr);
        return 1;
    }
    recordFirstArgument(argc > 1 ? argv[1] : nullptr);
    startTerminal();
    startEvents(std::getenv("TERM"));
    startScreen(chooseColorMode());
    zoltMain();
}
