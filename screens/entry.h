#pragma once
#include "platform/text.h"

// The typed entries of the sub-screens: keys are read until Enter. An
// accepted character is appended while the text is shorter than `longest`;
// Backspace clicks and removes the last character; Esc empties the text where
// the entry says so and is ignored elsewhere; every other key is ignored (the
// 0 that starts an extended key too, so its scan code counts as a
// character). After each change the field is blanked over `width` cells and
// the text written again, the cursor after it.
struct EntryRules {
    int width;
    int longest;
    bool (*accepts)(unsigned char key);
    bool escapeEmpties;
};

// Pre: the typing colours are set; the mouse is hidden and the cursor shown.
void typeEntry(int column, int row, TextBase& text, const EntryRules& rules);

// Blanks `width` cells at the field and writes the text there.
void redrawField(int column, int row, const TextBase& text, int width);
