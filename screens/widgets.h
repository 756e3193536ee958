#pragma once
#include "platform/mouse.h"

namespace zolt {

// Pieces shared by the main screen and the full sub-screens.

// Row 1: the title centred, yellow on green across all 80 columns.
void drawTitleBar();
// A label in white on green with its black shadow: a lower half block right
// of the label and a row of upper half blocks under it, one column to the
// right, both on `shadowBackground`.
void drawShadowedButton(int column, int row, const char* label, int shadowBackground);

// A shadowed button of a sub-screen, drawn and clicked from one constant; the
// cells a click takes are each screen's own, not always the label and its
// shadow.
struct Button {
    unsigned char column, row;
    const char* label;
    Area hit;
};

// On the blue of the sub-screens.
void drawButton(const Button& button);
bool pointerOn(const Button& button);

}  // namespace zolt
