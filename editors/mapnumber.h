#pragma once

namespace zolt {

// The map of DOOM2.EXE and HEXEN.EXE: the typed entry and the arrow buttons
// (mapStep), each followed by the level names.
void editMapNumber();
void mapStepDown();
void mapStepUp();

}  // namespace zolt
