// The INT 33h mouse driver. Without a driver (no vector, or one that only
// returns) every query answers nothing: no button, cell 0.
#include "platform/backend.h"
#include "platform/dos/input.h"
#include "platform/dos/realmode.h"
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
    if (!driverAnswers) return Registers{};
    return callDriver(3);
}

unsigned short pixels(int cell) { return static_cast<unsigned short>(cell * 8); }
}  // namespace

bool mouseReset() {
    driverAnswers = driverInstalled() && callDriver(0).ax == 0xFFFF;
    return driverAnswers;
}

void mouseShow() {
    if (driverAnswers) callDriver(1);
}

void mouseHide() {
    if (driverAnswers) callDriver(2);
}

void inputPolled(InputQuery) {}

int pointerColumn() {
    inputPolled(InputQuery::pointer);
    return pointerState().cx / 8;
}
int pointerRow() { return pointerState().dx / 8; }
bool leftButton() { return (pointerState().bx & 1) != 0; }
bool rightButton() { return (pointerState().bx & 2) != 0; }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    if (!driverAnswers) return;
    callDriver(7, pixels(minColumn), pixels(maxColumn));
    callDriver(8, pixels(minRow), pixels(maxRow));
}

}  // namespace zolt
