#pragma once
#include "platform/games.h"

namespace zolt {

// What only the backends that play a game of the host's own need of each
// game: its IWADs and the source ports that play it. Kept apart from
// gameRows so that the DOS program, which has no such game, holds none of it.

// A source port: what it takes beside "-iwad PATH" and a response file, as
// the engines' manual pages name it. The chocolate and crispy engines save
// with -savedir and play the UDP LAN game (-autojoin, -privateserver); the
// others save with -save and play over a game server of their own, which
// ZOLT does not start.
struct Engine {
    const char* name;
    const char* saveFlag;  // the flag that names the save directory
    bool udpNetgame;       // joins and hosts a LAN game with -autojoin, -privateserver
    const char* setup;     // its setup program; nullptr where it has none
};

inline constexpr Engine chocolateDoom = {"chocolate-doom", "-savedir", true, "chocolate-doom-setup"};
inline constexpr Engine crispyDoom = {"crispy-doom", "-savedir", true, "crispy-doom-setup"};
inline constexpr Engine prboomPlus = {"prboom-plus", "-save", false, nullptr};
inline constexpr Engine dsdaDoom = {"dsda-doom", "-save", false, nullptr};
inline constexpr Engine woof = {"woof", "-save", false, nullptr};
inline constexpr Engine chocolateHeretic = {"chocolate-heretic", "-savedir", true,
                                            "chocolate-heretic-setup"};
inline constexpr Engine crispyHeretic = {"crispy-heretic", "-savedir", true,
                                         "crispy-heretic-setup"};
inline constexpr Engine chocolateHexen = {"chocolate-hexen", "-savedir", true,
                                          "chocolate-hexen-setup"};
inline constexpr Engine crispyHexen = {"crispy-hexen", "-savedir", true, "crispy-hexen-setup"};

// Every engine, for the one ZOLT_ENGINE names.
inline constexpr const Engine* engineRows[] = {
    &chocolateDoom, &crispyDoom,    &prboomPlus,     &dsdaDoom,   &woof,
    &chocolateHeretic, &crispyHeretic, &chocolateHexen, &crispyHexen,
};

constexpr int mostIwads = 6;
constexpr int mostEngines = 6;

struct HostGameRow {
    const GameRow& game;
    // The IWADs that are this game, as the source ports name them.
    const char* iwads[mostIwads] = {};
    // The engines that play it, in the order of choice.
    const Engine* engines[mostEngines] = {};
};

// In the order of gameRows, so that a directory holding IWADs of two games
// chooses as it would between their executables.
inline constexpr HostGameRow hostGameRows[] = {
    {.game = gameRow(Game::doom),
     .iwads = {"doom.wad", "doom1.wad", "freedoom1.wad"},
     .engines = {&chocolateDoom, &crispyDoom, &prboomPlus, &dsdaDoom, &woof}},
    {.game = gameRow(Game::doom2),
     .iwads = {"doom2.wad", "plutonia.wad", "tnt.wad", "freedoom2.wad", "freedm.wad"},
     .engines = {&chocolateDoom, &crispyDoom, &prboomPlus, &dsdaDoom, &woof}},
    {.game = gameRow(Game::hexen),
     .iwads = {"hexen.wad"},
     .engines = {&chocolateHexen, &crispyHexen}},
    {.game = gameRow(Game::heretic),
     .iwads = {"heretic.wad", "heretic1.wad"},
     .engines = {&chocolateHeretic, &crispyHeretic}},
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
