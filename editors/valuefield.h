#pragma once
#include "platform/text.h"
#include "settings/values.h"

namespace zolt {

// A setting of a value set on the screen: its shown text, and the step to
// the next value of a ring.

// Where a setting's shown text stands; its editor's header names it, and the
// drawing and the stepping both write there.
struct ValueCell {
    unsigned char column, row;
};

// Writes at (column, row), in the colours in effect, the shown text of the
// value the setting holds; nothing when it holds none of the set.
void writeShown(int column, int row, const TextBase& setting, const NamedValue* values, int count);

template <typename Name>
void writeShown(int column, int row, const TextBase& setting) {
    writeShown(column, row, setting, ValueSet<Name>::values, valueCount<Name>);
}

// Stores the value the ring steps the setting's value to and writes its text
// at (column, row) in the colours in effect. A value not in the set is left
// alone and nothing is drawn; answers whether the setting changed.
bool stepValue(int column, int row, TextBase& setting, const NamedValue* values,
               const unsigned char* next, int count);

template <typename Name>
bool stepValue(int column, int row, TextBase& setting, const Ring<Name>& ring) {
    static_assert(sizeof(Name) == 1, "a ring's names are bytes");
    return stepValue(column, row, setting, ValueSet<Name>::values,
                     reinterpret_cast<const unsigned char*>(ring.next), valueCount<Name>);
}

}  // namespace zolt
