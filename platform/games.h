#pragma once
#include "platform/colors.h"
#include "platform/levelnames.h"

namespace zolt {

// One row of facts per game, below every layer that reads it: the core
// chooses the row once, where it finds the game's executable, and the
// backends that play a game of the host's own find the row by its IWAD
// (platform/hostgames.h adds what only they need). Code asks a row what the
// game has (episodes, maps, classes), not which game it is.

enum class Game : unsigned char { none, doom, doom2, hexen, heretic };

// The game types the game type button offers.
enum class GameTypes : unsigned char {
    withDeathmatch,  // cooperative, deathmatch, DeathMatch 2.0
    altDeathOnly,    // cooperative and DeathMatch 2.0; a stored deathmatch is kept
    altDeathRepaired,  // as altDeathOnly, and a stored deathmatch becomes DeathMatch 2.0
};

// Which bytes of a savegame name its level.
enum class SavegameLevel : unsigned char { episodeAndMap, map42, map44 };

// Where a game that picks a map shows its number, on the game panel. The
// hit map's entry region reaches from mapLabelColumn over the number's two
// cells; each arrow button takes three cells.
constexpr unsigned char mapLabelColumn = 3;
constexpr unsigned char mapNumberCells = 2;
constexpr unsigned char mapArrowCells = 3;

struct MapPanel {
    const char* rangeLabel = nullptr;  // at (mapLabelColumn, 8), before the map count
    const char* rangeEnd = nullptr;    // after it
    const char* entryLabel = nullptr;  // at (mapLabelColumn, 10); nullptr: none
    unsigned char column = 0, row = 0;  // the map number; its arrow buttons stand on its row
    unsigned char downColumn = 0, upColumn = 0;
    unsigned char arrowColor = 0;
};

struct GameRow {
    Game game = Game::none;
    const char* exe = "";
    const char* name = "";  // as the texts name the game: "DOOM 2"
    const char* panelTitle = nullptr;
    unsigned char episodes = 0;       // 0: a game that picks a map
    unsigned char episodeColumn = 0;  // the digit of episode 1, on row 8
    // An episode with only its first mission (0: none).
    unsigned char oneMissionEpisode = 0;
    unsigned char mapCount = 0;       // the maps its name table holds; 0: an episode game
    MapPanel map = {};
    bool classes = false;             // a character class, its own response line
    GameTypes gameTypes = GameTypes::withDeathmatch;
    unsigned char mostPlayers = 4;
    // Slot n's file: saveName, the slot digit, saveExtension. The name's
    // part up to its last '\\' is the folder the game saves in, under the
    // game directory; without one the game saves in the directory itself.
    const char* saveName = nullptr;
    const char* saveExtension = nullptr;
    SavegameLevel savegameLevel = SavegameLevel::episodeAndMap;
    // The level display's names: an episode game's episodes and missions, a
    // map game's maps (as many as it has), and the skills, one table per
    // class in a game with classes.
    const NameTable* episodeNames = nullptr;
    const NameTable* missionNames = nullptr;
    bool missionArticles = false;  // "The " before a mission's own name
    const NameTable* mapNames = nullptr;
    const NameTable* skillNames = nullptr;
};

// In the order of the probe: the first one present is the game; a directory
// holding IWADs of two games chooses as it would between their executables.
inline constexpr GameRow gameRows[] = {
    {.game = Game::doom,
     .exe = "DOOM.EXE",
     .name = "DOOM",
     .panelTitle = "            Doom Options            ",
     .episodes = 4,
     .episodeColumn = 29,
     .saveName = "DOOMSAV",
     .saveExtension = ".DSG",
     .episodeNames = &doomEpisodeNames,
     .missionNames = &doomMissionNames,
     .skillNames = &doomSkillNames},
    {.game = Game::doom2,
     .exe = "DOOM2.EXE",
     .name = "DOOM 2",
     .panelTitle = "           Doom ][ Options          ",
     .mapCount = 32,
     .map = {.rangeLabel = "Select Doom 2 Levelnumber (1-",
             .rangeEnd = ")",
             .entryLabel = "Doom 2 Map: ",
             .column = 15,
             .row = 10,
             .downColumn = 18,
             .upColumn = 22,
             .arrowColor = yellow},
     .saveName = "DOOMSAV",
     .saveExtension = ".DSG",
     .savegameLevel = SavegameLevel::map42,
     .mapNames = &doom2MapNames,
     .skillNames = &doomSkillNames},
    {.game = Game::hexen,
     .exe = "HEXEN.EXE",
     .name = "HEXEN",
     .panelTitle = "           Hexen Options            ",
     .mapCount = 31,
     .map = {.rangeLabel = "Hexen Levelmap (1-",
             .rangeEnd = "): ",
             .column = 26,
             .row = 8,
             .downColumn = 29,
             .upColumn = 33,
             .arrowColor = lightCyan},
     .classes = true,
     .gameTypes = GameTypes::altDeathOnly,
     .mostPlayers = 8,
     .saveName = "HEXNDATA\\HEX",
     .saveExtension = ".HXS",
     .savegameLevel = SavegameLevel::map44,
     .mapNames = &hexenMapNames,
     .skillNames = hexenSkillNames},
    {.game = Game::heretic,
     .exe = "HERETIC.EXE",
     .name = "HERETIC",
     .panelTitle = "          Heretic Options           ",
     .episodes = 6,
     .episodeColumn = 23,
     .oneMissionEpisode = 6,
     .gameTypes = GameTypes::altDeathRepaired,
     .saveName = "HTICSAV",
     .saveExtension = ".HSG",
     .episodeNames = &hereticEpisodeNames,
     .missionNames = &hereticMissionNames,
     .missionArticles = true,
     .skillNames = &hereticSkillNames},
};

constexpr int gameCount = sizeof gameRows / sizeof gameRows[0];

namespace gameRowChecks {
// Every game has the names of what it offers, and a map table fixes how many
// maps its game has.
constexpr bool namesEveryLevel() {
    for (const GameRow& row : gameRows) {
        if (row.skillNames == nullptr) return false;
        if (row.episodes != 0 && (row.episodeNames == nullptr || row.missionNames == nullptr ||
                                  row.episodeNames->count < row.episodes ||
                                  row.missionNames->count < 9 * row.episodes))
            return false;
        if ((row.mapNames == nullptr ? 0 : row.mapNames->count) != row.mapCount) return false;
    }
    return true;
}
static_assert(namesEveryLevel(), "a game row without the names of its levels");
}  // namespace gameRowChecks

constexpr const GameRow& gameRow(Game which) {
    for (const GameRow& row : gameRows)
        if (row.game == which) return row;
    return gameRows[0];
}

// The texts that name every game name them in the order of their names:
// entry 0 the first.
const GameRow& gameInNameOrder(int place);
// Writes the games' `field` (their name, their executable) at the cursor in
// that order, ", " between them and `lastJoin` (" and ", " or ") before the
// last.
void writeGameList(const char* GameRow::*field, const char* lastJoin);

}  // namespace zolt
