// The BIOS keyboard over the terminal's key events.
#include "platform/backend.h"
#include "platform/unix/events.h"

namespace zolt {

namespace {
// Ctrl-Break is noticed at screen operations, which come in thousands while
// a screen is drawn: the terminal is looked at only now and then.
constexpr long long breakLookMicroseconds = 5000;
long long lastBreakLook = 0;
}  // namespace

bool backendKeyAvailable() {
    pollInput();
    return !terminalEvents().keys.empty();
}

bool backendKeyWaiting() { return !terminalEvents().keys.empty(); }

unsigned char backendReadKey() {
    TerminalEvents& events = terminalEvents();
    if (events.keys.empty()) sleepUntilKey();
    unsigned char key = events.keys.front();
    events.keys.pop_front();
    return key;
}

void backendWaitForKey() { sleepUntilKey(); }

void backendFlushKeys() { terminalEvents().keys.clear(); }

bool backendBreakPressed() {
    long long now = nowMicroseconds();
    if (now - lastBreakLook >= breakLookMicroseconds) {
        lastBreakLook = now;
        takeInput(0);
    }
    bool pressed = terminalEvents().breakPressed;
    terminalEvents().breakPressed = false;
    return pressed;
}

}  // namespace zolt
