#pragma once
#include "platform/colors.h"
#include "platform/text.h"

namespace zolt {

// One row of facts per game; the status screen chooses the row once, where
// it finds the game's executable, and every layer reads the chosen row.

enum class Game : unsigned char { none, doom, doom2, hexen, heretic };

// The game types the game type button offers.
enum class GameTypes : unsigned char {
    withDeathmatch,  // cooperative, deathmatch, DeathMatch 2.0
    altDeathOnly,    // cooperative and DeathMatch 2.0; a stored deathmatch is kept
    altDeathRepaired,  // as altDeathOnly, and a stored deathmatch becomes DeathMatch 2.0
};

// Which bytes of a savegame name its level.
enum class SavegameLevel : unsigned char { episodeAndMap, map42, map44 };

// Which name tables the level display reads.
enum class LevelNames : unsigned char { none, doom, heretic, doom2, hexen };

// Where a game that picks a map shows its number, on the game panel.
struct MapPanel {
    const char* rangeLabel;   // at (3, 8), before the map count
    const char* rangeEnd;     // after it
    const char* entryLabel;   // at (3, 10); nullptr: none
    unsigned char column, row;  // the map number; its arrow buttons stand on its row
    unsigned char downColumn, upColumn;
    unsigned char arrowColor;
};

struct GameRow {
    Game game;
    const char* exe;
    const char* panelTitle;
    unsigned char episodes;       // 0: a game that picks a map
    unsigned char episodeColumn;  // the digit of episode 1, on row 8
    // An episode with only its first mission (0: none).
    unsigned char oneMissionEpisode;
    unsigned char mapCount;       // the maps its name table holds; 0: an episode game
    MapPanel map;
    bool classes;                 // a character class, its own response line
    GameTypes gameTypes;
    unsigned char mostPlayers;
    // Slot n's file: the name up to the slot digit, with its folder, and after it.
    const char* savegameBefore;
    const char* savegameAfter;
    SavegameLevel savegameLevel;
    LevelNames levelNames;
};

constexpr MapPanel noMap = {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0};

// In the order of the probe: the first one present is the game.
inline constexpr GameRow gameRows[] = {
    {Game::doom, "DOOM.EXE", "            Doom Options            ", 4, 29, 0, 0, noMap, false,
     GameTypes::withDeathmatch, 4, "DOOMSAV", ".DSG", SavegameLevel::episodeAndMap,
     LevelNames::doom},
    {Game::doom2, "DOOM2.EXE", "           Doom ][ Options          ", 0, 0, 0, 32,
     {"Select Doom 2 Levelnumber (1-", ")", "Doom 2 Map: ", 15, 10, 18, 22, yellow}, false,
     GameTypes::withDeathmatch, 4, "DOOMSAV", ".DSG", SavegameLevel::map42, LevelNames::doom2},
    {Game::hexen, "HEXEN.EXE", "           Hexen Options            ", 0, 0, 0, 31,
     {"Hexen Levelmap (1-", "): ", nullptr, 26, 8, 29, 33, lightCyan}, true,
     GameTypes::altDeathOnly, 8, "HEXNDATA\\HEX", ".HXS", SavegameLevel::map44,
     LevelNames::hexen},
    {Game::heretic, "HERETIC.EXE", "          Heretic Options           ", 6, 23, 6, 0, noMap,
     false, GameTypes::altDeathRepaired, 4, "HTICSAV", ".HSG", SavegameLevel::episodeAndMap,
     LevelNames::heretic},
};

constexpr const GameRow& gameRow(Game which) {
    for (const GameRow& row : gameRows)
        if (row.game == which) return row;
    return gameRows[0];
}

// Sets gameExe and the row every later question reads.
void chooseGame(const GameRow& row);
// Back to no game, as before the probe.
void forgetGame();
// The chosen game's row; a row of no game (Game::none, every count 0)
// before one is chosen.
const GameRow& game();
bool gameIs(Game which);

}  // namespace zolt
