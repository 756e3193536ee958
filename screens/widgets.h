#pragma once

namespace zolt {

// Pieces shared by the main screen and the full sub-screens.

// Row 1: the title centred, yellow on green across all 80 columns.
void drawTitleBar();
// A label in white on green with its black shadow: a lower half block right
// of the label and a row of upper half blocks under it, one column to the
// right, both on `shadowBackground`.
void drawShadowedButton(int column, int row, const char* label, int shadowBackground);

}  // namespace zolt
