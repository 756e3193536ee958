// zolt: the program in a Unix terminal.
#include "platform/dos.h"
#include "platform/posix/dosnames.h"
#include "platform/unix/abilities.h"
#include "platform/unix/colormode.h"
#include "platform/unix/dos.h"
#include "platform/unix/escaped.h"
#include "platform/unix/events.h"
#include "platform/unix/present.h"
#include "platform/unix/probe.h"
#include "platform/unix/terminal.h"
#include "platform/unix/usage.h"
#include "shell/zolt.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zolt {

namespace {
// What cannot be shown on the screen is said on standard error, before the
// terminal is taken: it stays on the normal screen above what the end leaves.
// A message may name a path or a variable's value, whose control characters
// are not to reach the terminal.
void say(const std::string& message) {
    std::string shown = escapedControls(message, localeIsUtf8());
    std::fprintf(stderr, "zolt: %s\n", shown.c_str());
}
}  // namespace

}  // namespace zolt

using namespace zolt;

int main(int argc, char** argv) {
    if (argc > 1 && answersInfoOption(argv[1])) return 0;
    if (!standardInputIsTerminal()) {
        say("standard input is not a terminal; start zolt in a terminal.");
        return 1;
    }
    if (!standardOutputIsTerminal()) {
        say("standard output is not a terminal; start zolt in a terminal, without redirecting "
            "its output.");
        return 1;
    }
    const char* terminalName = std::getenv("TERM");
    bool utf8 = localeIsUtf8();
    TerminalAbilities abilities;
    std::string problem;
    if (!readAbilities(terminalName, utf8, abilities, problem)) {
        say(problem);
        return 1;
    }
    // The console's own palette sequence has no end mark: another terminal
    // that calls itself "linux" would take the rest of the output into it.
    if (!terminalIsLinuxConsole()) abilities.paletteForm = PaletteForm::xterm;
    // Every return to the game directory goes through its DOS name: one that
    // does not come back whole would leave ZOLT.CFG and the games elsewhere.
    if (!currentDirectoryIsNameable(longestStartDirectory, problem)) {
        say(problem + "; start zolt in a game directory whose path it can keep.");
        return 1;
    }
    ColorMode mode = ColorMode::basic;
    problem.clear();
    bool requested = requestedColorMode(mode, problem);
    if (!problem.empty()) sayAtEnd("zolt: " + problem);
    recordFirstArgument(argc > 1 ? argv[1] : nullptr);
    startTerminal(abilities.mouse, abilities.enableAlternate, abilities.glyphs.exitAlternate);
    startEvents(terminalName, utf8);
    // A UTF-8 locale in a terminal that does not decode UTF-8 (xterm +u8)
    // would wreck the screen: it is drawn as without UTF-8 then.
    TerminalAnswers answers = askTerminal(utf8, !requested);
    if (!answers.decodesUtf8) {
        readAbilities(terminalName, false, abilities, problem);
        if (!terminalIsLinuxConsole()) abilities.paletteForm = PaletteForm::xterm;
        useCharacterSets(abilities.enableAlternate, abilities.glyphs.exitAlternate);
        startEvents(terminalName, false);
    }
    if (!requested)
        mode = detectedColorMode(abilities.paletteForm == PaletteForm::linuxConsole, answers.palette);
    startScreen(mode, abilities);
    terminalEvents().mouseReports = abilities.mouse;
    zoltMain();
}
