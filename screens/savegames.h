#pragma once

namespace zolt {

// The savegame screen: the six savegame slots of the detected game with each
// one's description and level, read from the game's files; a click on a slot
// makes it savegameNumber.
void openSavegameScreen();

}  // namespace zolt
