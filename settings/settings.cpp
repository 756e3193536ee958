#include "settings/settings.h"

constinit Settings settings;

void clearSettings() { settings = Settings{}; }

bool isChecked(const TextBase& flag) { return flag.length() == 1 && flag[0] == checkMark; }
