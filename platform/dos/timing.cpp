#include "platform/dos/timing.h"
#include "platform/backend.h"
#include "platform/dos/realmode.h"
#include "platform/dos/waits.h"
#include "platform/sound.h"

namespace zolt {

namespace {
constexpr unsigned short timerData2 = 0x42;
constexpr unsigned short timerCommand = 0x43;
constexpr unsigned short systemControl = 0x61;
constexpr unsigned char gateBit = 0x01;
constexpr unsigned char speakerDataBit = 0x02;

unsigned short readChannel2() {
    disableInterrupts();
    outByte(timerCommand, 0x80);  // latch channel 2
    unsigned char low = inByte(timerData2);
    unsigned char high = inByte(timerData2);
    enableInterrupts();
    return static_cast<unsigned short>(low | high << 8);
}

unsigned long waited = 0;

unsigned long timerCounts(unsigned milliseconds) {
    unsigned long ms = milliseconds;
    return ms * (timerHertz / 1000) + ms * (timerHertz % 1000) / 1000;
}
}  // namespace

void setSpeakerBits(bool gate, bool data) {
    unsigned char bits = inByte(systemControl) & ~(gateBit | speakerDataBit);
    if (gate) bits |= gateBit;
    if (data) bits |= speakerDataBit;
    outByte(systemControl, bits);
}

void startChannel2(Channel2Mode mode, unsigned short reload) {
    // Channel 2, low byte then high byte, binary counting.
    outByte(timerCommand, static_cast<unsigned char>(0xB0 | static_cast<unsigned char>(mode) << 1));
    outByte(timerData2, static_cast<unsigned char>(reload));
    outByte(timerData2, static_cast<unsigned char>(reload >> 8));
}

// In the rate generator the counter steps down by one from the reload; in the
// square wave it steps down by two and runs through the reload twice per
// period, so each count of time moves it by two.
void waitChannel2(Channel2Mode mode, unsigned short reload, unsigned milliseconds) {
    waited += milliseconds;
    unsigned long period = reload == 0 ? 0x10000UL : reload;
    unsigned long wanted = timerCounts(milliseconds) * (mode == Channel2Mode::squareWave ? 2 : 1);
    unsigned long passed = 0;
    unsigned short previous = readChannel2();
    while (passed < wanted) {
        unsigned short now = readChannel2();
        passed += now <= previous ? previous - now : previous + period - now;
        previous = now;
    }
}

unsigned long millisecondsWaited() { return waited; }

void pause(unsigned milliseconds) {
    presentScreen();
    setSpeakerBits(false, false);
    startChannel2(Channel2Mode::rateGenerator, 0);
    setSpeakerBits(true, false);
    waitChannel2(Channel2Mode::rateGenerator, 0, milliseconds);
    setSpeakerBits(false, false);
}

}  // namespace zolt
