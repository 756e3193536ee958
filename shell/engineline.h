#pragma once
#include "platform/keyboardpointer.h"

namespace zolt {

// Where an engine of the host plays the game, the line under the title bar
// names it; a left click there goes on to the next engine installed for the
// game, which the game directory then keeps.
// False where no engine is named.
bool drawEngineLine();
// Whether the click was on the line (and was handled there).
bool engineLineClicked();
// The line's cell for the keyboard pointer's Tab, after those counted.
int addEngineSpan(ClickSpan* spans, int count, int capacity);

}  // namespace zolt
