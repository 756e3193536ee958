// The mouse driver over the terminal's mouse reports. The pointer is the
// terminal's own; hide and show only keep their count. A terminal without
// mouse reports has the keyboard pointer instead.
#include "platform/backend.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/unix/events.h"

namespace zolt {

namespace {
bool keyboardMode() { return !terminalEvents().mouseReports; }

// Only a polling pass may sleep until input comes: the queries within it
// take what has come, and wait a moment only while a key holds a button.
void pollWithinPass() {
    presentScreen();
    takeInput(keyboardPointerBusy() ? 1 : 0);
}
}  // namespace

unsigned long pointerMilliseconds() { return static_cast<unsigned long>(nowMicroseconds() / 1000); }

bool mouseReset() {
    terminalEvents().mouse.reset();
    if (keyboardMode()) startKeyboardPointer();
    return !keyboardMode();
}

void mouseShow() {
    terminalEvents().mouse.show();
    if (keyboardMode()) keyboardPointerShow();
}

void mouseHide() {
    terminalEvents().mouse.hide();
    if (keyboardMode()) keyboardPointerHide();
}

int pointerColumn() {
    pollInput();
    if (keyboardMode()) return keyboardPointerColumn();
    return terminalEvents().mouse.column(nowMicroseconds());
}

int pointerRow() {
    if (keyboardMode()) return keyboardPointerRow();
    pollInput();
    return terminalEvents().mouse.row(nowMicroseconds());
}

bool leftButton() {
    if (keyboardMode()) {
        pollWithinPass();
        return keyboardPointerButton(0);
    }
    pollInput();
    return terminalEvents().mouse.button(0, nowMicroseconds());
}

bool rightButton() {
    if (keyboardMode()) {
        pollWithinPass();
        return keyboardPointerButton(1);
    }
    pollInput();
    return terminalEvents().mouse.button(1, nowMicroseconds());
}

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    terminalEvents().mouse.confine(minColumn, minRow, maxColumn, maxRow);
    if (keyboardMode()) keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
}

}  // namespace zolt
