/*
 * Draws the title row and the shadowed buttons, and tests clicks on them. Each drawing sets its
 * own colours and leaves them set, and drawing and clicking share one Button constant.
 */
#include "screens/widgets.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/video.h"

namespace zolt {

namespace {
constexpr char lowerHalfBlock = static_cast<char>(0xDC);
constexpr char upperHalfBlock = static_cast<char>(0xDF);
constexpr const char* title = "\xC4\xC4\xC4\xCD\xCD QUONDRIX v2.80 \xCD\xCD\xC4\xC4\xC4";
}  // namespace

void drawTitleBar() {
    Text<screenColumns> text(title);
    // The title is 26 characters, so (80 - 26) / 2 gives 27 blanks before it and 27 remain after.
    int before = (screenColumns - text.length()) / 2;
    setColors(titleBarColors);
    gotoXY(1, 1);
    writeRepeated(' ', before);
    writeText(text);
    writeRepeated(' ', screenColumns - before - text.length());
}

void drawShadowedButton(int column, int row, const char* label, int shadowBackground) {
    Text<screenColumns> text(label);
    setColors(buttonColors);
    writeAt(column, row, text);
    setTextColor(black);
    setBackground(shadowBackground);
    // No gotoXY is needed: the cursor stands right behind the label.
    writeChar(lowerHalfBlock);
    gotoXY(column + 1, row + 1);
    writeRepeated(upperHalfBlock, text.length());
}

void drawButton(const Button& button) {
    drawShadowedButton(button.column, button.row, button.label, blue);
}

bool pointerOn(const Button& button) { return pointerIn(button.hit); }

}  // namespace zolt
