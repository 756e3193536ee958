#include "editors/valuefield.h"
#include "platform/screen.h"

namespace zolt {

void writeShown(int column, int row, const TextBase& setting, const NamedValue* values, int count) {
    int place = placeOf(setting, values, count);
    if (place >= 0) writeAt(column, row, values[place].shown);
}

bool stepValue(int column, int row, TextBase& setting, const NamedValue* values,
               const unsigned char* next, int count) {
    int place = placeOf(setting, values, count);
    if (place < 0) return false;
    const NamedValue& to = values[next[place]];
    setting.assign(to.stored);
    writeAt(column, row, to.stepShown != nullptr ? to.stepShown : to.shown);
    return true;
}

}  // namespace zolt
