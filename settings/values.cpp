#include "settings/values.h"

namespace zolt {

namespace {
constexpr int lengthOf(const char* text) {
    int length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

// Each shown text covers the one before it.
template <typename Name>
constexpr bool shownTextsOfOneLength() {
    for (const NamedValue& value : ValueSet<Name>::values) {
        int length = shownWidth<Name>();
        if (lengthOf(value.shown) != length) return false;
        if (value.stepShown != nullptr && lengthOf(value.stepShown) != length) return false;
    }
    return true;
}

static_assert(shownTextsOfOneLength<NetworkDevice>() && shownTextsOfOneLength<GameType>() &&
              shownTextsOfOneLength<HexenClass>() && shownTextsOfOneLength<ConnectMethod>() &&
              shownTextsOfOneLength<DialMethod>());
}  // namespace

int placeOf(const TextBase& setting, const NamedValue* values, int count) {
    for (int place = 0; place < count; ++place)
        if (setting == values[place].stored) return place;
    return -1;
}

}  // namespace zolt
