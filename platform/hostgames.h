#pragma once
#include "platform/games.h"

namespace zolt {

// What only the backends that play a game of the host's own need of each
// game: its IWADs and the source ports that play it. Kept apart from
// gameRows so that the DOS program, which has no such game, holds none of it.

// Where an engine takes the response file's parameters.
enum class ResponseForm : unsigned char {
    fileLast,     // "@FILE" after its own arguments, as the DOS games
    fileFirst,    // "@FILE" before them: it drops the arguments before the file
    commandLine,  // reads no response file, or not safely: the parameters as arguments
};

// How an engine names and lays out its savegames.
enum class SaveNames : unsigned char {
    dos,   // the DOS game's names and bytes
    woof,  // woofsavN.dsg; episode and map at bytes 43 and 44
    dsda,  // dsda_doom_data/IWAD/dsda-doom-savegameN.dsg; the level after the WAD list
};

// A source port: what it takes beside "-iwad PATH" and the response file,
// as the engines' manual pages name it and runs of them show. The chocolate
// and crispy engines save with -savedir; crispy-doom crashes on "-MAXDEMO 0"
// and keeps no demo limit anyway. dsda-doom reads no response file, stops at
// an option it does not know (-COOPERATIVE, its default, and -LOADGAME: it
// loads a save only from its menu), records only at a compatibility level,
// and saves under the directory of -data. woof expands a response file in
// place but drops whatever stands before it. The chocolate and crispy
// engines and woof play the UDP network game (-privateserver, -connect).
struct Engine {
    const char* name;
    ResponseForm form = ResponseForm::fileLast;
    const char* saveFlag = "-savedir";  // the flag that names the save directory
    SaveNames saves = SaveNames::dos;
    bool udpNetgame = false;            // serves and joins a UDP network game
    const char* setup = nullptr;        // its setup program; nullptr where it has none
    const char* setupGame = nullptr;    // what that program's -game names; nullptr: none needed
    const char* refused[3] = {};        // the parameters that stop or crash it, left out
    bool recordsWithComplevel = false;  // records a demo only when told a compatibility level
};

inline constexpr Engine chocolateDoom = {.name = "chocolate-doom", .udpNetgame = true,
                                         .setup = "chocolate-doom-setup"};
inline constexpr Engine crispyDoom = {.name = "crispy-doom", .form = ResponseForm::commandLine,
                                      .udpNetgame = true, .setup = "crispy-setup",
                                      .setupGame = "doom", .refused = {"-MAXDEMO"}};
inline constexpr Engine prboomPlus = {.name = "prboom-plus", .saveFlag = "-save"};
inline constexpr Engine dsdaDoom = {.name = "dsda-doom", .form = ResponseForm::commandLine,
                                    .saveFlag = "-data", .saves = SaveNames::dsda,
                                    .refused = {"-MAXDEMO", "-LOADGAME", "-COOPERATIVE"},
                                    .recordsWithComplevel = true};
inline constexpr Engine woof = {.name = "woof", .form = ResponseForm::fileFirst,
                                .saveFlag = "-save", .saves = SaveNames::woof, .udpNetgame = true,
                                .setup = "woof-setup"};
inline constexpr Engine chocolateHeretic = {.name = "chocolate-heretic", .udpNetgame = true,
                                            .setup = "chocolate-heretic-setup"};
inline constexpr Engine crispyHeretic = {.name = "crispy-heretic", .form = ResponseForm::commandLine,
                                         .udpNetgame = true, .setup = "crispy-setup",
                                         .setupGame = "heretic", .refused = {"-MAXDEMO"}};
inline constexpr Engine dsdaHeretic = {.name = "dsda-heretic", .form = ResponseForm::commandLine,
                                       .saveFlag = "-data", .saves = SaveNames::dsda,
                                       .refused = {"-MAXDEMO", "-LOADGAME", "-COOPERATIVE"}};
inline constexpr Engine chocolateHexen = {.name = "chocolate-hexen", .udpNetgame = true,
                                          .setup = "chocolate-hexen-setup"};
inline constexpr Engine crispyHexen = {.name = "crispy-hexen", .form = ResponseForm::commandLine,
                                       .udpNetgame = true, .setup = "crispy-setup",
                                       .setupGame = "hexen", .refused = {"-MAXDEMO"}};
inline constexpr Engine dsdaHexen = {.name = "dsda-hexen", .form = ResponseForm::commandLine,
                                     .saveFlag = "-data", .saves = SaveNames::dsda,
                                     .refused = {"-MAXDEMO", "-LOADGAME", "-COOPERATIVE"}};

// Every engine, for the one ZOLT_ENGINE names.
inline constexpr const Engine* engineRows[] = {
    &chocolateDoom,    &crispyDoom,    &prboomPlus,     &dsdaDoom,    &woof,
    &chocolateHeretic, &crispyHeretic, &dsdaHeretic,    &chocolateHexen, &crispyHexen,
    &dsdaHexen,
};

constexpr int mostIwads = 6;
constexpr int mostEngines = 6;

struct HostGameRow {
    const GameRow& game;
    // The IWADs that are this game, as the source ports name them.
    const char* iwads[mostIwads] = {};
    // The engines that play it, in the order of choice.
    const Engine* engines[mostEngines] = {};
    // The system's own choice among its engines: a link in /usr/games
    // (Debian's alternatives: "update-alternatives --config doom").
    const char* alternative = nullptr;
};

// In the order of gameRows, so that a directory holding IWADs of two games
// chooses as it would between their executables.
inline constexpr HostGameRow hostGameRows[] = {
    {.game = gameRow(Game::doom),
     .iwads = {"doom.wad", "doom1.wad", "freedoom1.wad"},
     .engines = {&chocolateDoom, &crispyDoom, &prboomPlus, &dsdaDoom, &woof},
     .alternative = "doom"},
    {.game = gameRow(Game::doom2),
     .iwads = {"doom2.wad", "plutonia.wad", "tnt.wad", "freedoom2.wad", "freedm.wad"},
     .engines = {&chocolateDoom, &crispyDoom, &prboomPlus, &dsdaDoom, &woof},
     .alternative = "doom"},
    {.game = gameRow(Game::hexen),
     .iwads = {"hexen.wad"},
     .engines = {&chocolateHexen, &crispyHexen, &dsdaHexen},
     .alternative = "hexen"},
    {.game = gameRow(Game::heretic),
     .iwads = {"heretic.wad", "heretic1.wad"},
     .engines = {&chocolateHeretic, &crispyHeretic, &dsdaHeretic},
     .alternative = "heretic"},
};

struct Complevel {
    const char* iwad;
    const char* level;
};

// The compatibility level of the executable each IWAD was made for: 2 the
// DOOM 2 of version 1.9, 3 the Ultimate DOOM, 4 Final DOOM.
inline constexpr Complevel complevels[] = {
    {"doom.wad", "3"},     {"doom1.wad", "3"},     {"freedoom1.wad", "3"},
    {"doom2.wad", "2"},    {"freedoom2.wad", "2"}, {"freedm.wad", "2"},
    {"plutonia.wad", "4"}, {"tnt.wad", "4"},
};

namespace hostgames {
constexpr bool eachGameInOrder() {
    if (sizeof hostGameRows / sizeof hostGameRows[0] != gameCount) return false;
    for (int i = 0; i < gameCount; ++i)
        if (&hostGameRows[i].game != &gameRows[i] || hostGameRows[i].iwads[0] == nullptr ||
            hostGameRows[i].engines[0] == nullptr)
            return false;
    return true;
}
static_assert(eachGameInOrder(), "every game has its host row, with an IWAD and an engine");
}  // namespace hostgames

}  // namespace zolt
