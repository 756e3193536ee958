#pragma once
#include <string>
#include <vector>

// A scenario script: one command per line. Set-up commands (date, arg,
// mouse off, env) describe the machine before the program starts; the others
// are input and observation, applied in order as the program reads input.

struct ScriptCommand {
    enum Kind { click, keys, ctrlBreak, wait, show } kind;
    std::vector<unsigned char> typed;  // keys: the key codes in order
    bool rightButton = false;          // click
    int column = 0, row = 0;           // click: 1-based cell
    unsigned milliseconds = 0;         // click: how long held; wait
};

struct MachineSetup {
    int year = 1996, month = 6, day = 15;
    std::string argument;
    bool mouseDriver = true;
    std::vector<std::pair<std::string, std::string>> environment;
};

struct Script {
    MachineSetup setup;
    std::vector<ScriptCommand> commands;
};

// Parses a whole script; false with a message naming the line on an error.
bool parseScript(const std::string& source, Script& script, std::string& error);
