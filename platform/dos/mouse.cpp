// The INT 33h mouse driver. Without a driver (no vector, or one that only
// returns), or with "/KEYB", the keyboard pointer answers every query; a
// driver beside it then only reports the mouse, its own pointer kept
// hidden, so that one pointer shows.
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

// The driver alone answers: no keyboard mode. Before the first reset
// neither is there, and nothing may call a driver that may be missing.
bool driverAlone() { return driverAnswers && !keyboardPointerActive(); }

bool pointerButton(int which) {
    if (driverAlone()) return (pointerState().bx & (1 << which)) != 0;
    bool mouse = driverAnswers && (pointerState().bx & (1 << which)) != 0;
    presentScreen();
    return keyboardPointerButton(which, mouse);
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
    keyboardPointerReset(driverAnswers);
    return driverAnswers;
}

void mouseShow() {
    if (driverAlone()) callDriver(1);
    else keyboardPointerShow();
}

void mouseHide() {
    if (driverAlone()) callDriver(2);
    else keyboardPointerHide();
}

void inputPolled(InputQuery) {}

int pointerColumn() {
    inputPolled(InputQuery::pointer);
    if (driverAlone()) return pointerState().cx / 8;
    if (driverAnswers) {
        Registers r = pointerState();
        followMouse(r.cx / 8, r.dx / 8);
    }
    presentScreen();
    return keyboardPointerColumn();
}

int pointerRow() {
    if (driverAlone()) return pointerState().dx / 8;
    return keyboardPointerRow();
}

bool leftButton() { return pointerButton(0); }
bool rightButton() { return pointerButton(1); }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    if (!driverAlone()) keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
    if (!driverAnswers) return;
    callDriver(7, pixels(minColumn), pixels(maxColumn));
    callDriver(8, pixels(minRow), pixels(maxRow));
}

}  // namespace zolt
