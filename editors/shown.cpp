/*
 * Writes the text of the first table entry that equals the value; without a match the screen keeps
 * its old content.
 */
#include "editors/shown.h"
#include "platform/screen.h"

namespace zolt {

void writeShown(int column, int row, const TextBase& value, const ShownValue* table, int count) {
    for (int i = 0; i < count; ++i) {
        if (value == table[i].value) {
            writeAt(column, row, table[i].text);
            return;
        }
    }
}

}  // namespace zolt
