#pragma once
#include "platform/text.h"

namespace zolt {

// The name a level has in the game's own WADs (the IWAD a host game plays
// and the PWADs chosen), where they name it; false keeps the built-in name.
// episode is 0 for the games that number their maps.
bool wadLevelName(int episode, int map, TextBase& name);

}  // namespace zolt
