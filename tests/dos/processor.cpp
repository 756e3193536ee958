// CPU386.EXE, CPU286.EXE, CPU8086.EXE: the start-up code of the DOS programs
// (platform/dos/start.s) with nothing after it, the last two assembled to
// read the FLAGS register as that processor would. Only past the processor
// check does the program get here, and it ends with exit code 0.
#include "tests/dos/dosprogram.h"

extern "C" [[noreturn]] void dosMain() { zolt::exitProgram(0); }
