#pragma once
#include "settings/miscoptions.h"

namespace zolt {

// Clicks on the switches of both misc pages. A switch draws its mark in the
// colours in effect (valueColor on red) and leaves the pointer to its caller;
// one holding a value it does not know is left alone, and nothing is drawn.

// A click on the box. A linked switch whose value is missing gets its value
// entered at once, and flips back when the value is still missing.
void clickOptionBox(Option option);
// A click on the value: its entry; a linked box then follows the value.
void clickOptionValue(Option option);

}  // namespace zolt
