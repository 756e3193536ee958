/*
 * Holds the one settings record, fully initialised before any code runs.
 */
#include "settings/settings.h"

namespace zolt {

constinit Settings settings;

void clearSettings() { settings = Settings{}; }

bool isChecked(const TextBase& flag) { return flag.length() == 1 && flag[0] == checkMark; }

}  // namespace zolt
