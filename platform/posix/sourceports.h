#pragma once
// The games a Unix system has of its own: an IWAD where the source ports look
// for one, and the first installed engine that plays it. Shared by the
// terminal program and the simulated machine; the DOS program has none.

#include "platform/hostgames.h"

#include <functional>
#include <string>
#include <vector>

namespace zolt {

// Where the search looks: the game directory (a full path), the
// environment, and the root under which the system's directories
// (/usr/share/games/doom, /usr/games, ...) lie: "" on the real system; none
// at all without systemDirectories.
struct PortPlaces {
    std::string gameDirectory;
    std::function<std::string(const char*)> variable;
    bool systemDirectories = true;
    std::string systemRoot;
};

struct PortGame {
    const GameRow* facts = nullptr;  // the IWAD's game
    std::string iwad;         // host path of the IWAD
    const char* complevel = nullptr;  // the IWAD's compatibility level; nullptr where none fits
    std::string engine;       // the engine's path; empty when none is installed
    const Engine* engineFacts = nullptr;  // null for one named by ZOLT_ENGINE that is not in the list
    std::string setup;        // the engine's setup program's path; empty when it has none
    std::string problem;      // why nothing is played: set when the search fails
};

// The IWAD's game: the first found in the game directory, else the first in
// the search order; ZOLT_IWAD names one by hand. Then its engine: ZOLT_ENGINE,
// else the one chosen on the main screen for the game directory, else the
// system's alternative for the game where it is one of the list, else the
// first of its list installed in PATH or /usr/games. False when no
// IWAD is found (problem empty) or ZOLT_IWAD names none (problem set).
bool findPortGame(const PortPlaces& places, PortGame& game);
// The installed engines that play the game found, in the order of its list.
std::vector<std::string> installedEngines(const PortGame& game);
// The game found goes on with the next of them (after the last, the first)
// and keeps that choice in the game directory; false where there is no other.
bool chooseNextEngine(PortGame& game);
// The file of the game directory that keeps the engine chosen there.
constexpr const char* engineChoiceFile = "ZOLTPORT.CFG";
// The engine's own name, from its path.
std::string engineName(const PortGame& game);
// The game found at start-up, for the runs that stand in for DOS programs.
PortGame& currentPortGame();

}  // namespace zolt
