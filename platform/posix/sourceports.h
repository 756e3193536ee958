#pragma once
// The games a Unix system has of its own: an IWAD where the source ports look
// for one, and the first installed engine that plays it. Shared by the
// terminal program and the simulated machine; the DOS program has none.

#include <functional>
#include <string>
#include <vector>

namespace zolt {

// What one engine takes beside "-iwad PATH" and a response file.
struct Engine {
    const char* name;
    const char* saveFlag;  // the flag that names the save directory
    bool udpNetgame;       // joins and hosts a LAN game with -autojoin, -privateserver
    const char* setup;     // its setup program; null where it has none
};

// One game: the DOS executable it stands for, its IWADs, its engines in the
// order of choice, and where its DOS game keeps the savegames.
struct PortGameFacts {
    const char* exe;
    const char* iwads[6];
    const char* engines[6];
    const char* saveFolder;  // under the game directory; "" for the directory itself
};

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
    const PortGameFacts* facts = nullptr;
    std::string iwad;         // host path of the IWAD
    std::string engine;       // the engine's path; empty when none is installed
    const Engine* engineFacts = nullptr;  // null for one named by ZOLT_ENGINE that is not in the list
    std::string setup;        // the engine's setup program's path; empty when it has none
    std::string problem;      // why nothing is played: set when the search fails
};

// The IWAD's game: the first found in the game directory, else the first in
// the search order; ZOLT_IWAD names one by hand. Then its engine: ZOLT_ENGINE,
// else the first of its list installed in PATH or /usr/games. False when no
// IWAD is found (problem empty) or ZOLT_IWAD names none (problem set).
bool findPortGame(const PortPlaces& places, PortGame& game);
// The engine's own name, from its path.
std::string engineName(const PortGame& game);
// The game found at start-up, for the runs that stand in for DOS programs.
PortGame& currentPortGame();

}  // namespace zolt
