#pragma once
// The engine of the host's game standing in for the DOS programs a game
// directory would hold: the game, IPXSETUP.EXE, SERSETUP.EXE (a modem game
// over the internet) and SETUP.EXE.

#include "platform/posix/rendezvous.h"
#include "platform/posix/sourceports.h"

#include <functional>
#include <string>
#include <vector>

namespace zolt {

// What the engine is started for in place of a DOS program that is not there:
// the game alone, a network game (its flags given), or its setup program.
enum class PortStart { single, network, setup };

// The program and its arguments (argv[1] on) for a start in the game
// directory (a host path): the IWAD, the save directory, the network game's
// flags, and the response file last. False when the engine has no such start.
bool engineCommand(const PortGame& game, PortStart start, const std::vector<std::string>& network,
                   const std::string& gameDirectory, const std::string& responseTail,
                   std::string& program, std::vector<std::string>& arguments);

// Runs a program with its arguments; answers a DOS error code as runProgram
// does and, when it ran, sets its exit code and what it wrote on its
// standard error.
using EngineRunner =
    std::function<int(const std::string& program, const std::vector<std::string>& arguments,
                      int& exitCode, std::string& errorOutput)>;

// What the stand-in does outside: runs the engine, and agrees with the other
// machines which of them serves (rendezvous.h). The simulated machine plays
// them by its script.
struct StandInWorld {
    EngineRunner run;
    std::function<Side(const NetAddress& peer, int ownPort, const Waiting& waiting,
                       std::string& problem)>
        agree;
    std::function<LanLook(int port, const Waiting& waiting)> lookOnLan;
    // Runs the serving engine while the LAN is told that it serves.
    std::function<int(int port, const std::function<int()>& serve)> whileServing;
};

// Whether an engine that ended with that exit code and error output failed:
// the chocolate engines end a recorded or timed demo as they end on an error.
bool engineFailed(int exitCode, const std::string& errorOutput);
// The line of the error output that says why the engine ended: the last
// one but for the notices written at every end.
std::string lastWords(const std::string& errorOutput);

// Where the DOS program named is not in the game directory and a game of the
// host plays: the engine stands in for the game, IPXSETUP.EXE, SERSETUP.EXE
// with the modem, and SETUP.EXE (its setup program). Answers false when
// nothing stands in for the name; else `error` is what the run answers.
bool runStandIn(const std::string& dosName, const std::string& tail,
                const std::string& gameDirectory, const StandInWorld& world, int& error);

// The line ZOLT waits with, on the first row of the black screen of a
// start, and Esc to leave; endWaiting blanks it again and puts the cursor
// at the screen's start.
Waiting screenWaiting();
void endWaiting();

// The words of the last failure, for failureWords (programs.h).
std::string& failureText();

}  // namespace zolt
