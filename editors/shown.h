#pragma once
#include "platform/text.h"

namespace zolt {

// A stored value and the text the screen shows for it. The texts of one
// table have one length, so that each covers the one before it.
struct ShownValue {
    const char* value;
    const char* text;
};

// Writes at (column, row) the text of `value`; nothing when it has none.
void writeShown(int column, int row, const TextBase& value, const ShownValue* table, int count);

template <int Count>
void writeShown(int column, int row, const TextBase& value, const ShownValue (&table)[Count]) {
    writeShown(column, row, value, table, Count);
}

}  // namespace zolt
