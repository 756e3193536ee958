// The VGA DAC on the terminal: kept here, shown by presentScreen() through
// the terminal's palette or in 24-bit colours.
#include "platform/palette.h"
#include "platform/backend.h"
#include "platform/unix/events.h"
#include "platform/unix/present.h"

namespace {
constexpr long long retracesPerSecond = 70;
}

void setDacEntry(int index, DacEntry entry) {
    entry.red &= 0x3F, entry.green &= 0x3F, entry.blue &= 0x3F;
    dacTable()[index & 0xFF] = entry;
}

DacEntry dacEntry(int index) { return dacTable()[index & 0xFF]; }

// Retraces come at fixed times of the clock, as they do on the display.
void waitRetrace() {
    long long now = nowMicroseconds();
    long long next = now * retracesPerSecond / 1000000 + 1;
    waitUntil((next * 1000000 + retracesPerSecond - 1) / retracesPerSecond);
}

// Each step of a fade is shown at its retrace; nothing to prepare.
void backendFadeStarts(Fade) {}
