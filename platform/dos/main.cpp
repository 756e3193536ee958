// ZOLT.EXE: the DOS program. The start-up code (start.s) sets up the segments
// and calls dosMain.
#include "platform/dos.h"
#include "platform/dos/input.h"
#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"
#include "platform/dos/screen.h"
#include "platform/dos/swap.h"
#include "platform/programs.h"
#include "platform/backend.h"
#include "shell/zolt.h"

namespace zolt {

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    startSwapping();
    takeOverVectors();
    startScreen();
    inputPolled(InputQuery::start);
    zoltMain();
}

void exitProgram(int code) {
    presentScreen();
    handBackVectors();
    stopSwapping();
    asm volatile("int $0x21" : : "a"(static_cast<unsigned short>(0x4C00 | (code & 0xFF))));
    __builtin_unreachable();
}

}  // namespace zolt
