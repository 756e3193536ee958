// TIMING.EXE: measures ZOLT's pauses and tones against the BIOS clock (18.2
// ticks a second) and writes TIMING.TXT, one line per wait: what was asked,
// in milliseconds, and what the BIOS clock saw, in milliseconds. Short waits
// are repeated to a second, so that their own errors add up.
#include "platform/dos/realmode.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

namespace zolt {
void presentScreen() {}
}  // namespace zolt

namespace {
unsigned long biosTicks() {
    return farWord(0x40, 0x6C) | static_cast<unsigned long>(farWord(0x40, 0x6E)) << 16;
}

// Starts right after a tick, so that the clock's own step adds no error.
unsigned long nextTick() {
    unsigned long start = biosTicks();
    while (biosTicks() == start) {}
    return biosTicks();
}

unsigned long elapsedMilliseconds(unsigned long fromTick) {
    return (biosTicks() - fromTick) * 10000 / 182;
}

struct Wait {
    const char* name;
    unsigned hertz;  // 0 for a pause
    unsigned milliseconds;
    unsigned times;
};

constexpr Wait waits[] = {
    {"pause", 0, 1000, 1}, {"pause", 0, 20, 50}, {"pause", 0, 200, 5},
    {"tone", 1000, 1000, 1}, {"tone", 500, 500, 2}, {"tone", 100, 10, 100},
};
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    int handle;
    if (fileCreate("TIMING.TXT", handle) != dosOk) exitProgram(1);
    for (const Wait& wait : waits) {
        unsigned long start = nextTick();
        for (unsigned i = 0; i < wait.times; ++i) {
            if (wait.hertz == 0) pause(wait.milliseconds);
            else tone(wait.hertz, wait.milliseconds);
        }
        Text<80> line;
        line.append(wait.name);
        line.append(' ');
        line.appendNumber(static_cast<long>(wait.milliseconds) * wait.times);
        line.append(' ');
        line.appendNumber(static_cast<long>(elapsedMilliseconds(start)));
        line.append("\r\n");
        fileWrite(handle, line.data(), line.length());
    }
    fileClose(handle);
    exitProgram(0);
}
