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

const PortGameFacts* portGameFacts(const std::string& exe);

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
// The directories searched for IWADs, in order.
std::vector<std::string> iwadDirectories(const PortPlaces& places);
// The engine's own name, from its path.
std::string engineName(const PortGame& game);

}  // namespace zolt

namespace zolt {

// What the engine is started for in place of a DOS program that is not there.
enum class PortStart { single, join, host, setup };

// The program and its arguments (argv[1] on) for a start in the game
// directory (a host path): the IWAD, the save directory, the netgame's
// flags, and the response file last. False when the engine has no such start.
bool engineCommand(const PortGame& game, PortStart start, const std::string& gameDirectory,
                   const std::string& responseTail, std::string& program,
                   std::vector<std::string>& arguments);

// The game found at start-up, for the runs that stand in for DOS programs.
PortGame& currentPortGame();

}  // namespace zolt

namespace zolt {
struct HostGame;
// Fills what the status screen shows of the search's answer; false when
// there was nothing to find.
bool describePortGame(bool found, const PortGame& game, HostGame& host);
}  // namespace zolt

namespace zolt {

// Runs a program with its arguments; answers a DOS error code as runProgram
// does and, when it ran, sets its exit code and the last line it wrote on
// its standard error.
using EngineRunner =
    std::function<int(const std::string& program, const std::vector<std::string>& arguments,
                      int& exitCode, std::string& lastWords)>;

// Whether an engine that ended with that exit code and those last words
// failed: the chocolate engines end a recorded or timed demo as they end on
// an error.
bool engineFailed(int exitCode, const std::string& lastWords);
// A line the engines write at every end, after the words that say why.
bool isExitNotice(const std::string& line);

// Where the DOS program named is not in the game directory and a game of the
// host plays: the engine stands in for the game, IPXSETUP.EXE (it joins a
// LAN game, else hosts one) and SETUP.EXE (its setup program). Answers false
// when nothing stands in for the name; else `error` is what the run answers.
bool runStandIn(const std::string& dosName, const std::string& tail,
                const std::string& gameDirectory, const EngineRunner& run, int& error);

}  // namespace zolt
