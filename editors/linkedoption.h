#pragma once
#include "editors/editfield.h"
#include "editors/toggle.h"

namespace zolt {

// A check box and the value that belongs to it (a demo and its name, the
// timer and its value): a box whose value is missing does not stay on, and
// entering a value switches its box on.

// When the value counts as missing: empty (names, sizes, VFX-1 parameters)
// or the text "0" (timer and turbo values; "00" is a value).
enum class Missing : unsigned char { empty, zero };

struct LinkedOption {
    Toggle box;
    Field value;
    Missing missing;
    void (*afterwards)();  // a rule that follows both clicks; nullptr: none
};

// A click on the box: flip it; a missing value is entered at once, and a box
// whose value is still missing is flipped back.
void linkedBoxClick(const LinkedOption& option);
// A click on the value: enter it; then the box follows the value.
void linkedValueClick(const LinkedOption& option);

}  // namespace zolt
