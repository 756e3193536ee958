#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "settings/values.h"

namespace zolt {

namespace {
// Swapping the rows of record and play, numbers 10 and 11, would stop the build at index 10. The
// loop walks the rows only, so an Option added at the end of the enum needs its row added with it.
constexpr bool inOptionOrder() {
    for (int i = 0; i < miscOptionCount; ++i)
        if (static_cast<int>(miscOptions[i].option) != i) return false;
    return true;
}
static_assert(inOptionOrder(), "each row stands at the place of its Option");
}  // namespace

bool optionIsOn(const MiscOption& option) {
    switch (option.kind) {
    case SwitchKind::parameter: return *option.setting == option.parameter;
    case SwitchKind::check: return isChecked(*option.setting);
    case SwitchKind::yesNo: return holds(*option.setting, Enabled::yes);
    }
    return false;
}

// Call it only for a row with a value: the pointer is followed untested. Under zeroIsMissing just
// the exact text "0" counts, so an empty text must have become "0" beforehand.
bool valueMissing(const MiscOption& option) {
    const TextBase& value = *option.value;
    return option.zeroIsMissing ? value == "0" : value.isEmpty();
}

}  // namespace zolt
