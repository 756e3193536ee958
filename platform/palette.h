#pragma once

namespace zolt {

// The VGA DAC: 256 entries of red, green and blue components, 0-63 each.

struct DacEntry {
    unsigned char red, green, blue;
};

constexpr int dacEntries = 256;

void setDacEntry(int index, DacEntry entry);
DacEntry dacEntry(int index);
// Waits for the start of the next vertical retrace.
void waitRetrace();

// The saved palette is the target of fadeIn.
void savePalette();
// 64 steps of one retrace each: every component moves one step towards the
// saved palette (fadeIn) or towards black (fadeOut).
void fadeIn();
void fadeOut();

}  // namespace zolt
