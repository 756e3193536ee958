#include "settings/games.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr GameRow noGame = {};

const GameRow* chosen = &noGame;
}  // namespace

// Keeps the row's address, not a copy, so the row must outlive the choice.
void chooseGame(const GameRow& row) {
    chosen = &row;
    gameExe = row.exe;
}

void forgetGame() {
    chosen = &noGame;
    gameExe.clear();
}

const GameRow& game() { return *chosen; }

}  // namespace zolt
