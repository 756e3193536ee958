// The INT 33h mouse driver. Without a driver (no vector, or one that only
// returns) the keyboard pointer answers every query.
#include "platform/backend.h"
#include "platform/dos/input.h"
#include "platform/dos/realmode.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"

namespace zolt {

namespace {
constexpr unsigned char iretOpcode = 0xCF;
bool driverAnswers = false;

bool driverInstalled() {
    unsigned short offset = farWord(0, 0x33 * 4);
    unsigned short segment = farWord(0, 0x33 * 4 + 2);
    if (offset == 0 && segment == 0) return false;
    return farByte(segment, offset) != iretOpcode;
}

Registers callDriver(unsigned short function, unsigned short cx = 0, unsigned short dx = 0) {
    Registers r{function, 0, cx, dx, 0, 0};
    callInterrupt<0x33>(r);
    return r;
}

Registers pointerState() {
    presentScreen();
    return callDriver(3);
}

unsigned short pixels(int cell) { return static_cast<unsigned short>(cell * 8); }

bool pointerButton(int which) {
    if (!driverAnswers) {
        presentScreen();
        return keyboardPointerButton(which);
    }
    return (pointerState().bx & (1 << which)) != 0;
}
}  // namespace

// The BIOS clock: 18.2 ticks a second, enough to time a held key's repeats.
// The high word is read again in case the low one has just carried.
unsigned long pointerMilliseconds() {
    unsigned short high, low;
    do {
        high = farWord(0x40, 0x6E);
        low = farWord(0x40, 0x6C);
    } while (high != farWord(0x40, 0x6E));
    return (static_cast<unsigned long>(high) << 16 | low) * 55;
}

bool mouseReset() {
    driverAnswers = driverInstalled() && callDriver(0).ax == 0xFFFF;
    if (driverAnswers) stopKeyboardPointer();
    else startKeyboardPointer();
    return driverAnswers;
}

void mouseShow() {
    if (driverAnswers) callDriver(1);
    else keyboardPointerShow();
}

void mouseHide() {
    if (driverAnswers) callDriver(2);
    else keyboardPointerHide();
}

void inputPolled(InputQuery) {}

int pointerColumn() {
    inputPolled(InputQuery::pointer);
    if (!driverAnswers) {
        presentScreen();
        return keyboardPointerColumn();
    }
    return pointerState().cx / 8;
}

int pointerRow() {
    if (!driverAnswers) return keyboardPointerRow();
    return pointerState().dx / 8;
}

bool leftButton() { return pointerButton(0); }
bool rightButton() { return pointerButton(1); }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    if (!driverAnswers) {
        keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
        return;
    }
    callDriver(7, pixels(minColumn), pixels(maxColumn));
    callDriver(8, pixels(minRow), pixels(maxRow));
}

}  // namespace zolt
