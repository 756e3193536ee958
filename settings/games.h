#pragma once
#include "platform/games.h"

namespace zolt {

// The game of this run: chosen once by the status screen, read by every
// later question.

// Sets gameExe and the row every later question reads.
void chooseGame(const GameRow& row);
// Back to no game, as before the probe.
void forgetGame();
// The chosen game's row; a row of no game (Game::none, every count 0)
// before one is chosen.
const GameRow& game();

}  // namespace zolt
