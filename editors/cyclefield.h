#pragma once
#include "platform/text.h"

namespace zolt {

// A value that steps through a fixed ring. Each step names the value it
// starts from, the value it stores and the text shown for that; the texts of
// one ring have one length, so that each covers the one before it.
struct RingStep {
    const char* from;
    const char* to;
    const char* shown;
};

struct Ring {
    const RingStep* steps;
    int count;
};

template <int Count>
constexpr Ring ring(const RingStep (&steps)[Count]) {
    return Ring{steps, Count};
}

// Stores the step after the setting's value and writes its text at (column,
// row) in the colours in effect. A value not in the ring is left alone and
// nothing is drawn; answers whether the setting changed.
bool cycleField(int column, int row, TextBase& setting, const Ring& ring);

}  // namespace zolt
