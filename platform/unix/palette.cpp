// The VGA DAC on the terminal: kept here, shown by presentScreen() through
// the terminal's palette or in 24-bit colours.
#include "platform/palette.h"
#include "platform/backend.h"
#include "platform/unix/events.h"
#include "platform/unix/present.h"
#include "platform/unix/terminal.h"

namespace zolt {

namespace {
constexpr long long retracesPerSecond = 70;
constexpr int fadeSteps = 64;

// The fade under way. Its steps are due at fixed times from its start, so
// that it takes its 64 retraces whatever showing them costs. A step is shown
// only when it is on time, the terminal has taken in what came before, and
// the fade keeps to its rate: in 24-bit colours each step rewrites every
// coloured cell, some 4 KB, which at every retrace is more than a terminal
// over a network takes in; at this rate a fade still shows some 20 steps.
constexpr long long fadeBytesPerSecond = 100000;
int fadeStep = fadeSteps;
long long fadeStart = 0;
long long nextShowing = 0;

long long stepDue(int step) { return fadeStart + step * 1000000LL / retracesPerSecond; }

void showFadeStep(long long due) {
    long long now = nowMicroseconds();
    if (now >= due || now < nextShowing || terminalBacklog() > 0) return;
    long long before = screenBytesWritten();
    presentScreen();
    nextShowing = now + (screenBytesWritten() - before) * 1000000 / fadeBytesPerSecond;
}

void waitFadeStep() {
    ++fadeStep;
    // In basic colours a fade changes the screen at once: it takes no time.
    if (screenColorMode() == ColorMode::basic) return;
    long long due = stepDue(fadeStep);
    showFadeStep(due);
    for (long long left; (left = due - nowMicroseconds()) > 0;)
        takeInput(static_cast<int>((left + 999) / 1000));
}
}  // namespace

bool fadeUnderWay() { return fadeStep < fadeSteps; }

void setDacEntry(int index, DacEntry entry) {
    entry.red &= 0x3F, entry.green &= 0x3F, entry.blue &= 0x3F;
    dacTable()[index & 0xFF] = entry;
}

DacEntry dacEntry(int index) { return dacTable()[index & 0xFF]; }

// Retraces come at fixed times of the clock, as they do on the display.
void waitRetrace() {
    if (fadeStep < fadeSteps) {
        waitFadeStep();
        return;
    }
    long long now = nowMicroseconds();
    long long next = now * retracesPerSecond / 1000000 + 1;
    waitUntil((next * 1000000 + retracesPerSecond - 1) / retracesPerSecond);
}

void backendFadeStarts(Fade) {
    fadeStep = 0;
    fadeStart = nowMicroseconds();
    nextShowing = 0;
}

}  // namespace zolt
