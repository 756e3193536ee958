/*
 * Redraws a row of digits with the picked one marked and stores it in the setting. chooseDigitAt
 * turns a column into a digit and its cell position; choiceRow then rewrites the row text, which
 * covers the old mark, and draws the new one. The mouse stays hidden until the dependents are
 * redrawn.
 */
#include "editors/choicerow.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "settings/state.h"

namespace zolt {

void choiceRow(int startColumn, int row, const ChoiceRowTexts& rowTexts, int markColumn,
               int markRow, const TextBase& digit, TextBase& setting,
               void (*redrawDependents)()) {
    mouseHide();
    writeAt(startColumn, row, rowTexts.first);
    if (rowTexts.second != nullptr) writeAt(startColumn, row + 1, rowTexts.second);
    setBackground(black);
    gotoXY(markColumn, markRow);
    writeChar(' ');
    writeText(digit);
    writeChar(' ');
    setBackground(red);
    setTextColor(valueColor);
    setting.assign(digit);
    if (redrawDependents != nullptr) redrawDependents();
    mouseShow();
}

void chooseDigitAt(const DigitRow& digitRow, int column) {
    if (column < digitRow.firstColumn || column > digitRow.lastColumn) return;
    int index = (column - digitRow.firstColumn) / 3;
    // The last digit may own more than three cells. With firstColumn 68, lastColumn 80 and four
    // digits, column 80 gives index 4, which becomes 3.
    if (index >= digitRow.digits) index = digitRow.digits - 1;
    Text<1> pickedDigit;
    pickedDigit.append(static_cast<char>(digitRow.firstDigit + index));
    choiceRow(digitRow.rowStart, digitRow.textRow, digitRow.texts,
              digitRow.firstColumn + 3 * index, digitRow.row, pickedDigit, *digitRow.setting,
              digitRow.redrawDependents);
}

}  // namespace zolt
