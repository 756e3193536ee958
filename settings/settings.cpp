#include "settings/settings.h"

namespace zolt {

namespace {
// Construction in a given place, without <new>, which the DOS compiler has
// not: a placement form of our own, told apart by its tag.
struct InPlace {};
}  // namespace
}  // namespace zolt

void* operator new(decltype(sizeof 0), zolt::InPlace, void* place) { return place; }

namespace zolt {

constinit Settings settings;

// Built anew where it lies: assigning Settings{} would first build the whole
// record as a temporary on the stack, several KB of it.
void clearSettings() { new (InPlace{}, &settings) Settings; }

bool isChecked(const TextBase& flag) { return flag.length() == 1 && flag[0] == checkMark; }

}  // namespace zolt
