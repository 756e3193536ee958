#pragma once
#include <string>
#include <vector>

namespace zolt {

// A scenario script: one command per line. Set-up commands (date, arg,
// mouse off, env, program) describe the machine before the program starts; the
// others are input and observation, applied in order as the program reads input.

struct ScriptCommand {
    // pointer: prints where the keyboard pointer shows ("pointer 26 13", 1-based),
    // or "pointer hidden".
    enum Kind { click, keys, ctrlBreak, wait, show, pointer } kind;
    std::vector<unsigned char> typed;  // keys: the key codes in order
    bool rightButton = false;          // click
    int column = 0, row = 0;           // click: 1-based cell
    unsigned milliseconds = 0;         // click: how long held; wait
};

// What a program run on the machine does ("program NAME ..."): by default it
// runs and ends with exit code 0.
struct ProgramRun {
    std::string name;  // as the program names it, any case
    enum Kind { exits, fails, changesDirectory } kind = exits;
    int code = 0;           // exits: its exit code; fails: the DOS error
    std::string directory;  // changesDirectory: where it leaves the machine
};

struct MachineSetup {
    int year = 1996, month = 6, day = 15;
    std::string argument;
    bool mouseDriver = true;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<ProgramRun> programs;
    // The host directory that holds the machine's system directories
    // (usr/games, usr/share/games/doom, ...); empty: it has none.
    std::string systemRoot;
    // "names unix": the machine names files as Unix does; else as DOS does.
    bool unixNames = false;
    // How the other machines of a network game answer: "network agree SIDE"
    // for two that name each other (serve, call, left or failed), "network
    // lan SIDE [ADDRESS]" for a look on the LAN (serve, call ADDRESS, left,
    // failed). Without them the other side calls and the LAN is empty.
    std::string agreeSide = "call";
    std::string lanSide = "serve";
    std::string lanServer;
};

struct Script {
    MachineSetup setup;
    std::vector<ScriptCommand> commands;
};

// Parses a whole script; false with a message naming the line on an error.
bool parseScript(const std::string& source, Script& script, std::string& error);

}  // namespace zolt
