#pragma once

namespace zolt {

// The custom parameters screen: five free parameters, each a check flag that
// a left click flips and a text of up to 47 characters that a right click
// edits.
void openParametersScreen();

}  // namespace zolt
