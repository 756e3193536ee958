#pragma once

namespace zolt {

// The map of a game that picks one: the typed entry and the arrow buttons
// (mapStep), each followed by the level names.
void editMapNumber();
void mapStepDown();
void mapStepUp();

}  // namespace zolt
