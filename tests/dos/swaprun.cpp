// SWAPRUN.EXE PROGRAM [TAIL]: runs the program with this program's image
// swapped out to XMS or the swap file, as ZOLT.EXE runs a game. Exit code 0
// when it ran so, 2 when the image could not be swapped out, 3 when DOS could
// not start the program.
#include "platform/dos/exec.h"
#include "platform/dos/memory.h"
#include "platform/dos/swap.h"
#include "tests/dos/dosprogram.h"

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    char line[128];
    commandTail(line, sizeof line);
    char* tail = line;
    while (*tail != 0 && *tail != ' ') ++tail;
    if (*tail == ' ') *tail++ = 0;
    startSwapping();
    int error = executeProgram(line, tail, true);
    stopSwapping();
    exitProgram(!lastRunSwappedOut() ? 2 : error != 0 ? 3 : 0);
}
