#pragma once
// The engine of the host's game standing in for the DOS programs a game
// directory would hold: the game, IPXSETUP.EXE and SETUP.EXE.

#include "platform/posix/sourceports.h"

#include <functional>
#include <string>
#include <vector>

namespace zolt {

// What the engine is started for in place of a DOS program that is not there.
enum class PortStart { single, join, host, setup };

// The program and its arguments (argv[1] on) for a start in the game
// directory (a host path): the IWAD, the save directory, the netgame's
// flags, and the response file last. False when the engine has no such start.
bool engineCommand(const PortGame& game, PortStart start, const std::string& gameDirectory,
                   const std::string& responseTail, std::string& program,
                   std::vector<std::string>& arguments);

// Runs a program with its arguments; answers a DOS error code as runProgram
// does and, when it ran, sets its exit code and what it wrote on its
// standard error.
using EngineRunner =
    std::function<int(const std::string& program, const std::vector<std::string>& arguments,
                      int& exitCode, std::string& errorOutput)>;

// Whether an engine that ended with that exit code and error output failed:
// the chocolate engines end a recorded or timed demo as they end on an error.
bool engineFailed(int exitCode, const std::string& errorOutput);
// The line of the error output that says why the engine ended: the last
// one but for the notices written at every end.
std::string lastWords(const std::string& errorOutput);

// Where the DOS program named is not in the game directory and a game of the
// host plays: the engine stands in for the game, IPXSETUP.EXE (it joins a
// LAN game, else hosts one) and SETUP.EXE (its setup program). Answers false
// when nothing stands in for the name; else `error` is what the run answers.
bool runStandIn(const std::string& dosName, const std::string& tail,
                const std::string& gameDirectory, const EngineRunner& run, int& error);

}  // namespace zolt
