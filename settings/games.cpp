/*
 * Remembers the current game as a pointer that starts at the noGame row and is never null, so
 * callers can read game() before a choice.
 */
#include "settings/games.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr GameRow noGame = {Game::none, "", nullptr, 0, 0, 0, 0, noMap, false,
                            GameTypes::withDeathmatch, 4, nullptr, nullptr,
                            SavegameLevel::episodeAndMap, LevelNames::none};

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

bool gameIs(Game which) { return chosen->game == which; }

}  // namespace zolt
