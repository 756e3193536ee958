// The PC speaker: channel 2 of the timer as a square wave at the tone's pitch.
#include "platform/backend.h"
#include "platform/dos/timing.h"
#include "platform/sound.h"

namespace zolt {

namespace {
unsigned short divisorFor(unsigned hertz) {
    if (hertz <= timerHertz / 0xFFFF) return 0xFFFF;
    return static_cast<unsigned short>(timerHertz / hertz);
}
}  // namespace

void tone(unsigned hertz, unsigned milliseconds) {
    presentScreen();
    unsigned short divisor = divisorFor(hertz);
    setSpeakerBits(false, false);
    startChannel2(Channel2Mode::squareWave, divisor);
    setSpeakerBits(true, true);
    waitChannel2(Channel2Mode::squareWave, divisor, milliseconds);
    setSpeakerBits(false, false);
}

}  // namespace zolt
