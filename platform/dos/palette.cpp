// The VGA DAC through its ports, and the vertical retrace from the input
// status register.
#include "platform/backend.h"
#include "platform/dos/realmode.h"
#include "platform/dos/waits.h"
#include "platform/palette.h"

namespace zolt {

namespace {
constexpr unsigned short dacReadIndex = 0x3C7;
constexpr unsigned short dacWriteIndex = 0x3C8;
constexpr unsigned short dacData = 0x3C9;
constexpr unsigned short inputStatus = 0x3DA;
constexpr unsigned char retraceBit = 0x08;
unsigned long retraces = 0;
}  // namespace

void setDacEntry(int index, DacEntry entry) {
    outByte(dacWriteIndex, static_cast<unsigned char>(index));
    outByte(dacData, entry.red);
    outByte(dacData, entry.green);
    outByte(dacData, entry.blue);
}

DacEntry dacEntry(int index) {
    outByte(dacReadIndex, static_cast<unsigned char>(index));
    DacEntry entry;
    entry.red = inByte(dacData);
    entry.green = inByte(dacData);
    entry.blue = inByte(dacData);
    return entry;
}

unsigned long retracesWaited() { return retraces; }

void waitRetrace() {
    presentScreen();
    ++retraces;
    while ((inByte(inputStatus) & retraceBit) != 0) {}
    while ((inByte(inputStatus) & retraceBit) == 0) {}
}

// The DAC itself shows every step of a fade.
void backendFadeStarts(Fade) {}

}  // namespace zolt
