// BRK.EXE TICKS PROGRAM [TAIL]: runs the program and presses Ctrl-Break
// TICKS timer ticks (55 ms each) after it was started, as the BIOS does:
// INT 1Bh and a 0000h word in the keyboard buffer. Ends with the program's
// exit code.
#include "platform/dos/exec.h"
#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

extern "C" void hookTimer();
extern "C" void unhookTimer();

namespace {
unsigned ticksLeft = 0;
bool pressed = false;

void pressCtrlBreak() {
    asm volatile("int $0x1B" ::: "memory");
    Registers r{0x0500, 0, 0x0000, 0, 0, 0};
    callInterrupt<0x16>(r);
}
}  // namespace

extern "C" void onTimerTick() {
    if (pressed) return;
    if (ticksLeft > 0) {
        --ticksLeft;
        return;
    }
    pressed = true;
    pressCtrlBreak();
}

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    char line[128];
    commandTail(line, sizeof line);
    char* at = line;
    while (*at >= '0' && *at <= '9') ticksLeft = ticksLeft * 10 + static_cast<unsigned>(*at++ - '0');
    while (*at == ' ') ++at;
    char* program = at;
    while (*at != 0 && *at != ' ') ++at;
    if (*at == ' ') *at++ = 0;
    if (*program == 0) exitProgram(2);
    // The tick that ends the current one is the first.
    if (ticksLeft > 0) --ticksLeft;
    hookTimer();
    int error = executeProgram(program, at);
    unhookTimer();
    exitProgram(error == 0 ? lastExitCode() : 200);
}
