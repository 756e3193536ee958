#include "editors/linkedoption.h"

namespace zolt {

namespace {
bool valueMissing(const LinkedOption& option) {
    const TextBase& value = *fieldRule(option.value).setting;
    return option.missing == Missing::zero ? value == "0" : value.isEmpty();
}

void runAfterwards(const LinkedOption& option) {
    if (option.afterwards != nullptr) option.afterwards();
}

// A value that is "0" is entered whatever the box now shows; an empty one
// only when the box went on.
bool entryWanted(const LinkedOption& option) {
    if (!valueMissing(option)) return false;
    return option.missing == Missing::zero || toggleIsOn(option.box);
}
}  // namespace

void linkedBoxClick(const LinkedOption& option) {
    flipToggle(option.box);
    if (entryWanted(option)) {
        editField(option.value);
        if (entryWanted(option)) flipToggle(option.box);
    }
    runAfterwards(option);
}

void linkedValueClick(const LinkedOption& option) {
    editField(option.value);
    bool on = toggleIsOn(option.box);
    if (on == valueMissing(option)) flipToggle(option.box);
    runAfterwards(option);
}

}  // namespace zolt
