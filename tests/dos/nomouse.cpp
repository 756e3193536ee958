// NOMOUSE.EXE PROGRAM [TAIL]: runs the program as on a machine without a
// mouse driver (the INT 33h vector 0000:0000), puts the driver back after it
// and ends with its exit code.
#include "platform/dos/exec.h"
#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

namespace {
void setMouseVector(unsigned short offset, unsigned short segment) {
    disableInterrupts();
    setFarWord(0, 0x33 * 4, offset);
    setFarWord(0, 0x33 * 4 + 2, segment);
    enableInterrupts();
}
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    char line[128];
    commandTail(line, sizeof line);
    char* tail = line;
    while (*tail != 0 && *tail != ' ') ++tail;
    if (*tail == ' ') *tail++ = 0;
    unsigned short offset = farWord(0, 0x33 * 4);
    unsigned short segment = farWord(0, 0x33 * 4 + 2);
    setMouseVector(0, 0);
    int error = executeProgram(line, tail);
    setMouseVector(offset, segment);
    exitProgram(error == 0 ? lastExitCode() : 200);
}
