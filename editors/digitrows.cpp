/*
 * Draws rows of digits, marks the chosen one and turns a click into a new choice. A click stores
 * the digit first, since showChoice takes the mark from the setting and not from the click. All
 * rows of a choice are rewritten before the mark is drawn, because the old mark may stand on
 * another row.
 */
#include "editors/digitrows.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "settings/state.h"

namespace zolt {

namespace {
// First cell of the digit's block: on the skill row, '3' gives 25 + 3 * 2 = 31, and the digit
// itself stands at 32.
int columnOf(const DigitRow& row, char digit) { return row.column + 3 * (digit - row.firstDigit); }

bool holds(const DigitRow& row, char digit) {
    return digit >= row.firstDigit && digit < row.firstDigit + row.digits;
}

void markDigit(const DigitRow& row, char digit) {
    setBackground(black);
    gotoXY(columnOf(row, digit), row.row);
    writeChar(' ');
    writeChar(digit);
    writeChar(' ');
    setBackground(red);
}

void rewriteRow(const DigitRow& row) {
    gotoXY(row.rewriteFrom, row.row);
    // The first mission row starts at 28 but is rewritten from 25, so three blanks come first.
    writeRepeated(' ', row.column - row.rewriteFrom);
    for (int i = 0; i < row.digits; ++i) {
        writeChar(' ');
        writeChar(static_cast<char>(row.firstDigit + i));
        writeChar(' ');
    }
}

void showChoice(const DigitChoice& choice) {
    for (int i = 0; i < choice.count; ++i) rewriteRow(choice.rows[i]);
    markChosenDigit(choice);
    setTextColor(valueColor);
}
}  // namespace

void markChosenDigit(const DigitChoice& choice) {
    const TextBase& setting = *choice.rows[0].setting;
    // Keeps setting[0] from being read on an empty text; a longer text marks nothing either.
    if (setting.length() != 1) return;
    for (int i = 0; i < choice.count; ++i) {
        if (!holds(choice.rows[i], setting[0])) continue;
        markDigit(choice.rows[i], setting[0]);
        return;
    }
}

void drawDigits(const DigitRow& row) {
    setTextColor(valueColor);
    // Skips the blank cell on the left of the first digit's block.
    gotoXY(row.column + 1, row.row);
    for (int i = 0; i < row.digits; ++i) {
        if (i > 0) writeText("  ");
        writeChar(static_cast<char>(row.firstDigit + i));
    }
}

void showDigitChoice(const DigitChoice& choice) {
    mouseHide();
    showChoice(choice);
    mouseShow();
}

void chooseDigitAt(const DigitChoice& choice, int clicked, int column,
                   void (*redrawDependents)()) {
    const DigitRow& row = choice.rows[clicked];
    if (column < row.column || column > row.lastColumn) return;
    int index = (column - row.column) / 3;
    // Column 80 of the COM port row gives (80 - 68) / 3 = 4; the limit makes it 3, port 4.
    if (index >= row.digits) index = row.digits - 1;
    mouseHide();
    row.setting->clear();
    row.setting->append(static_cast<char>(row.firstDigit + index));
    showChoice(choice);
    // Runs after the setting has its new digit, and while the mouse is still hidden.
    if (redrawDependents != nullptr) redrawDependents();
    mouseShow();
}

}  // namespace zolt
