#pragma once
// The games a Unix system has of its own: an IWAD where the source ports look
// for one, and the first installed engine that plays it. Shared by the
// terminal program and the simulated machine; the DOS program has none.

#include <functional>
#include <string>
#include <vector>

namespace zolt {

// Where an engine takes the response file's parameters.
enum class ResponseForm : unsigned char {
    fileLast,     // "@FILE" after its own arguments, as the DOS games
    fileFirst,    // "@FILE" before them: it drops the arguments before the file
    commandLine,  // reads no response file, or not safely: the parameters as arguments
};

// How an engine names and lays out its savegames.
enum class SaveNames : unsigned char {
    dos,       // the DOS game's names and bytes
    woof,      // woofsavN.dsg; episode and map at bytes 43 and 44
    dsda,      // dsda_doom_data/IWAD/dsda-doom-savegameN.dsg; the level after the WAD list
};

// What one engine takes beside "-iwad PATH" and the response file.
struct Engine {
    const char* name;
    ResponseForm form;
    const char* saveFlag;      // the flag that names the save directory
    SaveNames saves;
    bool udpNetgame;           // joins and hosts a LAN game with -autojoin, -privateserver
    const char* setup;         // its setup program; null where it has none
    const char* setupGame;     // what that program's -game names; null: none needed
    const char* refused[3];    // the parameters that stop or crash it, left out
    bool recordsWithComplevel; // records a demo only when told a compatibility level
};

// One game: the DOS executable it stands for, its IWADs, its engines in the
// order of choice, and where its DOS game keeps the savegames.
struct PortGameFacts {
    const char* exe;
    const char* iwads[6];
    const char* engines[8];
    const char* saveFolder;  // under the game directory; "" for the directory itself
    // The system's own choice among its engines: a link in /usr/games
    // (Debian's alternatives: "update-alternatives --config doom").
    const char* alternative;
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
    const char* complevel = nullptr;  // the IWAD's compatibility level; null where none fits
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
