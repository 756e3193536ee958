#pragma once

namespace zolt {

// The game type ring of row 15: three game types for DOOM.EXE and DOOM2.EXE,
// two for HERETIC.EXE and HEXEN.EXE.
void stepGameType();

}  // namespace zolt
