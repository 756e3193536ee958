// NOMOUSE.EXE: takes the mouse driver away for the programs started after it,
// as on a machine without one: the INT 33h vector becomes 0000:0000.
#include "platform/dos/realmode.h"
#include "tests/dos/dosprogram.h"

extern "C" [[noreturn]] void dosMain() {
    disableInterrupts();
    setFarWord(0, 0x33 * 4, 0);
    setFarWord(0, 0x33 * 4 + 2, 0);
    enableInterrupts();
    exitProgram(0);
}
