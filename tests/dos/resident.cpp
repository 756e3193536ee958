// RESIDENT.EXE: a driver that stays resident, as VRMOUSE.COM does: it keeps
// its whole block (PSP, code, data and stack) and returns to its parent.
#include "platform/dos/memory.h"

using namespace zolt;

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    asm volatile("int $0x21" : : "a"(static_cast<unsigned short>(0x3100)), "d"(programParagraphs()));
    __builtin_unreachable();
}
