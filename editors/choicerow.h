#pragma once
#include "platform/text.h"

namespace zolt {

// A row of digits of which one is chosen; the chosen one stands out as a
// black three-cell block. The mission choice spans two rows.
struct ChoiceRowTexts {
    const char* first;
    const char* second = nullptr;  // one row below, from the same column
};

// Rewrites the row, marks `digit` from (markColumn, markRow), stores it in
// `setting`, then runs `redrawDependents` when given (the level names for
// episode, mission and skill). Pre: the colours are valueColor on red; they
// are so again afterwards.
void choiceRow(int startColumn, int row, const ChoiceRowTexts& rowTexts, int markColumn,
               int markRow, const TextBase& digit, TextBase& setting,
               void (*redrawDependents)() = nullptr);

// A digit row as the main loop's click finds it: digit k has the three
// cells from firstColumn + 3(k - 1); the last digit may reach further, to
// lastColumn.
struct DigitRow {
    int firstColumn, lastColumn, row;
    char firstDigit;
    int digits;
    int rowStart, textRow;  // where the row text starts
    ChoiceRowTexts texts;
    TextBase* setting;
    void (*redrawDependents)();
};

// The digit at `column` of the row, chosen as a click chooses it: the row's
// choiceRow runs with it. A column beside the digits does nothing.
void chooseDigitAt(const DigitRow& digitRow, int column);

}  // namespace zolt
