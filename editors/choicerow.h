#pragma once
#include "platform/text.h"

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
