#pragma once

namespace zolt {

// The main screen: drawn whole once at start-up; afterwards the editors and
// the page switch redraw their own parts.

// Everything that does not depend on the settings; then repairs miscPage.
void drawMainFrame();
// Repairs and writes every value, the level display, the network panel and
// the misc panel of the current page.
void drawMainValues();
// The labels, cleared check boxes and page button of misc page 1 or 2.
void drawMiscLabels(int page);
// The values and check marks of misc page 1 or 2, in the current colours.
void drawMiscValues(int page);

}  // namespace zolt
