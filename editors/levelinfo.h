#pragma once

namespace zolt {

// The level display, rows 17-19 of the main screen: the chosen episode or map,
// mission and skill in words. Runs after every change of one of them.
void showLevelInfo();

}  // namespace zolt
