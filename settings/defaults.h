#pragma once
#include "platform/text.h"
#include "settings/games.h"

namespace zolt {

// The default rules. There is no table of defaults: a value outside its
// domain is replaced by its default at the moment the main screen draws it,
// which also repairs values from a damaged or hand-edited settings file.

// When the frame is drawn: miscPage outside 1..2 becomes 1.
void applyFrameRules();
// When the values are drawn, for the detected game.
void applyValueRules(const GameRow& game);
// When the network panel is drawn.
void applyNetworkRules();
// When misc page 1 or 2 is drawn, for the switches of that page.
void applyPageRules(int page);

}  // namespace zolt
