#pragma once
#include "editors/valuefield.h"

namespace zolt {

// The HEXEN character class ring of row 10. A random class is offered only
// outside the cooperative game.
constexpr ValueCell hexenClassCell = {32, 10};

void stepHexenClass();
// When the class is random, it becomes the Fighter (the cooperative game has
// no random class).
void leaveRandomClass();

}  // namespace zolt
