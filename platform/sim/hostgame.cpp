// The host's own game on the simulated machine: the same search as on Unix,
// over the script's environment and the system directories under the
// script's "system" directory; the engine's runs are printed as programs are.
#include "platform/hostgame.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/hostgame.h"
#include "platform/posix/standin.h"
#include "platform/programs.h"
#include "platform/sim/hostgame.h"
#include "platform/sim/machine.h"

#include <strings.h>
#include <unistd.h>

namespace zolt {

namespace {
std::string variable(const char* name) {
    Text<255> value;
    environmentValue(name, value);
    return std::string(value.data(), value.length());
}

// A path under the system directory is printed as the machine names it.
std::string shownPath(const std::string& path) {
    const std::string& root = machine().setup().systemRoot;
    if (!root.empty() && path.compare(0, root.size(), root) == 0) return path.substr(root.size());
    return path;
}

const ProgramRun* behaviourOf(const std::string& program) {
    size_t slash = program.find_last_of('/');
    std::string name = program.substr(slash == std::string::npos ? 0 : slash + 1);
    for (const ProgramRun& run : machine().setup().programs)
        if (strcasecmp(run.name.c_str(), name.c_str()) == 0) return &run;
    return nullptr;
}

int runEngine(const std::string& program, const std::vector<std::string>& arguments,
              int& exitCode, std::string& errorOutput) {
    std::string line = "run " + shownPath(program);
    for (const std::string& argument : arguments) line += " " + shownPath(argument);
    machine().event(line);
    printResponseFile(arguments);
    machine().runOutsideProgram();
    const ProgramRun* behaviour = behaviourOf(program);
    exitCode = 0;
    errorOutput.clear();
    if (behaviour != nullptr && behaviour->kind == ProgramRun::fails) return behaviour->code;
    if (behaviour != nullptr && behaviour->kind == ProgramRun::exits) exitCode = behaviour->code;
    failureText() = shownPath(program) + ": exit code " + std::to_string(exitCode);
    return dosOk;
}
Side sideNamed(const std::string& name) {
    if (name == "serve") return Side::serve;
    if (name == "call") return Side::call;
    if (name == "left") return Side::left;
    return Side::failed;
}

// The script's answer, after the line ZOLT waits with.
Side scriptedAgreement(const NetAddress& peer, int ownPort, const Waiting& waiting, std::string& problem) {
    waiting.show("Waiting for " + addressText(peer) + " - Esc leaves");
    const std::string& side = machine().setup().agreeSide;
    machine().event("network agree with " + addressText(peer) + " on port " +
                    std::to_string(ownPort) + ": " + side);
    problem = "the other machine did not answer";
    return sideNamed(side);
}

LanLook scriptedLook(int port, const Waiting& waiting) {
    waiting.show("Looking on the LAN - Esc leaves");
    LanLook look;
    look.side = sideNamed(machine().setup().lanSide);
    look.server = machine().setup().lanServer;
    look.problem = "this machine is on no LAN: no network has a broadcast address";
    machine().event("network look on port " + std::to_string(port) + ": " + machine().setup().lanSide);
    return look;
}

int whileServing(int port, const std::function<int()>& serve) {
    machine().event("network serving on port " + std::to_string(port));
    return serve();
}
}  // namespace

bool findHostGame(HostGame& host) {
    PortPlaces places;
    places.variable = variable;
    places.systemRoot = machine().setup().systemRoot;
    places.systemDirectories = !places.systemRoot.empty();
    return findHostGameFrom(places, host);
}

// Without a scenario the machine names its files as DOS does.
bool hostNamesAreUnix() { return machineAttached() && machine().setup().unixNames; }

bool runHostStandIn(const std::string& dosName, const std::string& tail, int& error) {
    StandInWorld world;
    world.run = runEngine;
    world.agree = scriptedAgreement;
    world.lookOnLan = scriptedLook;
    world.whileServing = whileServing;
    return runStandIn(dosName, tail, workingDirectory(), world, error);
}

}  // namespace zolt
