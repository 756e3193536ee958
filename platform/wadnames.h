#pragma once
#include "platform/text.h"

namespace zolt {

// The names the game's own WADs give their levels: the IWAD a host game
// plays and the PWADs played, a later WAD's names over an earlier one's.
// The DOS program reads none.

// Tells the PWADs played, as ZOLT.CFG names them: a start, then one call for
// each in its order. The WADs are read again only when the list changes.
void startPlayedWads();
void addPlayedWad(const TextBase& path);

// The level's name in those WADs; false keeps the built-in name. episode is
// 0 for the games that number their maps.
bool wadLevelName(int episode, int map, TextBase& name);

}  // namespace zolt
