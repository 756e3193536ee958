#pragma once

namespace zolt {

// The page button: flips the misc panel between its two pages.
void switchMiscPage();

}  // namespace zolt
