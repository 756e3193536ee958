#pragma once
#include "editors/valuefield.h"

namespace zolt {

// The game type ring of row 15: three game types, or two for a game that
// offers DeathMatch 2.0 alone (its row's gameTypes).
constexpr ValueCell gameTypeCell = {25, 15};

void stepGameType();

}  // namespace zolt
