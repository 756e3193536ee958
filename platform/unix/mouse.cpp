// The mouse driver over the terminal's mouse reports. The pointer is the
// terminal's own; hide and show only keep their count.
#include "platform/mouse.h"
#include "platform/unix/events.h"

namespace zolt {

bool mouseReset() {
    terminalEvents().mouse.reset();
    return terminalEvents().mouseReports;
}

void mouseShow() { terminalEvents().mouse.show(); }
void mouseHide() { terminalEvents().mouse.hide(); }

int pointerColumn() {
    pollInput();
    return terminalEvents().mouse.column(nowMicroseconds());
}

int pointerRow() {
    pollInput();
    return terminalEvents().mouse.row(nowMicroseconds());
}

bool leftButton() {
    pollInput();
    return terminalEvents().mouse.button(0, nowMicroseconds());
}

bool rightButton() {
    pollInput();
    return terminalEvents().mouse.button(1, nowMicroseconds());
}

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    terminalEvents().mouse.confine(minColumn, minRow, maxColumn, maxRow);
}

}  // namespace zolt
