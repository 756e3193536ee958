// The mouse driver over the terminal's mouse reports. The pointer is the
// terminal's own; hide and show only keep their count. A terminal without
// mouse reports, or "/KEYB", has the keyboard pointer, which the mouse
// reports then move.
#include "platform/backend.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/unix/events.h"

namespace zolt {

namespace {
bool mouseReports() { return terminalEvents().mouseReports; }

// Only a polling pass may sleep until input comes: the queries within it
// take what has come, and wait a moment only while a key holds a button.
void pollWithinPass() {
    presentScreen();
    takeInput(keyboardPointerBusy() ? 1 : 0);
}

bool button(int which) {
    if (!keyboardPointerActive()) {
        pollInput();
        return terminalEvents().mouse.button(which, nowMicroseconds());
    }
    pollWithinPass();
    bool mouse = mouseReports() && terminalEvents().mouse.button(which, nowMicroseconds());
    return keyboardPointerButton(which, mouse);
}
}  // namespace

unsigned long pointerMilliseconds() { return static_cast<unsigned long>(nowMicroseconds() / 1000); }

bool mouseReset() {
    terminalEvents().mouse.reset();
    keyboardPointerReset(mouseReports());
    return mouseReports();
}

void mouseShow() {
    terminalEvents().mouse.show();
    if (keyboardPointerActive()) keyboardPointerShow();
}

void mouseHide() {
    terminalEvents().mouse.hide();
    if (keyboardPointerActive()) keyboardPointerHide();
}

int pointerColumn() {
    pollInput();
    if (!keyboardPointerActive()) return terminalEvents().mouse.column(nowMicroseconds());
    if (mouseReports()) {
        long long now = nowMicroseconds();
        int column = terminalEvents().mouse.column(now);
        followMouse(column, terminalEvents().mouse.row(now));
    }
    return keyboardPointerColumn();
}

int pointerRow() {
    if (keyboardPointerActive()) return keyboardPointerRow();
    pollInput();
    return terminalEvents().mouse.row(nowMicroseconds());
}

bool leftButton() { return button(0); }
bool rightButton() { return button(1); }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    terminalEvents().mouse.confine(minColumn, minRow, maxColumn, maxRow);
    if (keyboardPointerActive()) keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
}

}  // namespace zolt
