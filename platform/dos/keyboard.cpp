// The INT 16h keyboard. An extended key (character 0 or E0h) reads as 0, then
// its scan code on the next read.
#include "platform/backend.h"
#include "platform/dos/input.h"
#include "platform/dos/realmode.h"

namespace zolt {

namespace {
bool scanCodeWaiting = false;
unsigned char waitingScanCode;

bool biosKeyWaiting() {
    Registers r{0x0100, 0, 0, 0, 0, 0};
    bool none;
    asm volatile("int $0x16\n\tsetz %0" : "=qm"(none), "+a"(r.ax) : : "cc");
    return !none;
}

unsigned short biosReadKey() {
    Registers r{0x0000, 0, 0, 0, 0, 0};
    callInterrupt<0x16>(r);
    return r.ax;
}
}  // namespace

bool backendKeyAvailable() {
    presentScreen();
    inputPolled(InputQuery::keyboard);
    return scanCodeWaiting || biosKeyWaiting();
}

bool backendKeyWaiting() { return scanCodeWaiting || biosKeyWaiting(); }

bool scanCodeHeld() { return scanCodeWaiting; }

// INT 16h has no wait that leaves the key in the buffer: asking again is
// the wait.
void backendWaitForKey() {}

unsigned char backendReadKey() {
    presentScreen();
    inputPolled(scanCodeWaiting ? InputQuery::keyboard : InputQuery::keyWait);
    if (scanCodeWaiting) {
        scanCodeWaiting = false;
        return waitingScanCode;
    }
    unsigned short key = biosReadKey();
    unsigned char character = static_cast<unsigned char>(key);
    unsigned char scanCode = static_cast<unsigned char>(key >> 8);
    // E0h with a scan code is a grey key; alone it is the typed character.
    if (character != 0 && !(character == 0xE0 && scanCode != 0)) return character;
    scanCodeWaiting = true;
    waitingScanCode = scanCode;
    return 0;
}

void backendFlushKeys() {
    scanCodeWaiting = false;
    while (biosKeyWaiting()) biosReadKey();
}

}  // namespace zolt
