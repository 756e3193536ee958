/*
 * Draws boxes and headings for the sub-screens and runs their common life cycle. runSubScreen
 * hands control to the screen's callbacks in a fixed order, and the saved main screen and its
 * click spans are put back before it returns.
 */
#include "screens/frame.h"
#include "platform/colors.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "screens/widgets.h"

namespace zolt {

void drawSubScreen() {
    setColors(subScreenColors);
    clearScreen();
    drawTitleBar();
}

void drawBox(const BoxLines& lines, int left, int top, int right, int bottom) {
    int inside = right - left - 1;
    gotoXY(left, top);
    writeChar(lines.topLeft);
    writeRepeated(lines.top, inside);
    writeChar(lines.topRight);
    for (int row = top + 1; row < bottom; ++row) {
        gotoXY(left, row);
        writeChar(lines.side);
        writeRepeated(' ', inside);
        writeChar(lines.side);
    }
    gotoXY(left, bottom);
    writeChar(lines.bottomLeft);
    writeRepeated(lines.bottom, inside);
    writeChar(lines.bottomRight);
}

void drawSeparator(const BoxLines& lines, int left, int right, int row) {
    gotoXY(left, row);
    writeChar(lines.separatorLeft);
    writeRepeated(lines.separator, right - left - 1);
    writeChar(lines.separatorRight);
}

// The side columns are excluded and an odd spare cell goes to the right: with sides 14 and 68 and
// 35 characters, 53 - 35 = 18 cells are spare, so the text starts at 15 + 9 = 24.
void writeCentred(int left, int right, int row, const char* text) {
    Text<80> line(text);
    int inside = right - left - 1;
    writeAt(left + 1 + (inside - line.length()) / 2, row, line);
}

void beep(unsigned milliseconds) { tone(100, milliseconds); }

void waitForButtonsUp() {
    while (leftButton() || rightButton()) {
    }
}

// keyAvailable comes first so the loop never blocks in readKey; a key other than Esc is consumed
// and lost.
bool escapePressed() { return keyAvailable() && readKey() == keyEscape; }

namespace {
void backToMainScreen() {
    restoreScreen();
    setColors(mainScreenColors);
}
}  // namespace

void runSubScreen(const SubScreen& screen) {
    mouseHide();
    saveScreen();
    if (!screen.draw()) {
        backToMainScreen();
        mouseShow();
        return;
    }
    // The previous lister is kept to be put back after the loop.
    ClickSpanLister mainSpans = setClickSpans(screen.spans);
    mouseReset();
    if (screen.afterReset != nullptr) screen.afterReset();
    mouseShow();
    if (screen.settle != 0) pause(screen.settle);
    waitForButtonsUp();
    for (;;) {
        readMouseCell();
        if (!screen.pass() || escapePressed()) break;
    }
    setClickSpans(mainSpans);
    if (screen.leaving != nullptr) screen.leaving();
    mouseHide();
    backToMainScreen();
    // Runs after restoreScreen, which would otherwise overwrite what the callback writes.
    if (screen.restored != nullptr) screen.restored();
    if (screen.resetAfter) mouseReset();
    mouseShow();
}

}  // namespace zolt
