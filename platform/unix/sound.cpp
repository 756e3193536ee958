// The speaker and the pause. A terminal has only its bell: the long warning
// tones ring it, the short clicks of a refused click stay silent. Both take
// their full time.
#include "platform/sound.h"
#include "platform/backend.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"

namespace zolt {

namespace {
constexpr unsigned shortestRungMilliseconds = 250;

void waitMilliseconds(unsigned milliseconds) {
    waitUntil(nowMicroseconds() + static_cast<long long>(milliseconds) * 1000);
}
}  // namespace

void tone(unsigned, unsigned milliseconds) {
    presentScreen();
    if (milliseconds >= shortestRungMilliseconds) writeTerminal("\a");
    waitMilliseconds(milliseconds);
}

void pause(unsigned milliseconds) { waitMilliseconds(milliseconds); }

}  // namespace zolt
