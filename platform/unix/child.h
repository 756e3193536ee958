#pragma once
// Running a child program in the foreground of the terminal: the terminal is
// handed over for its time and taken back afterwards, with the screen
// repainted whole.

#include <string>
#include <vector>

namespace zolt {

struct ChildStart {
    std::string program;             // a path, or a name looked for in PATH
    bool searchPath = false;
    std::vector<std::string> arguments;  // argv[1] on
    std::vector<std::pair<std::string, std::string>> environment;  // set for it
    std::string input;  // when not empty: readable by it on descriptor inputDescriptor
    int errorDescriptor = -1;  // where not negative: its standard error goes there
};

constexpr int childInputDescriptor = 3;

// Answers 0 when it ran and ended, else the DOS error code of the failure to
// start it (2, 5, 8 or 11). The child gets SIGHUP when this program dies,
// even by SIGKILL, so that no game goes on running on the terminal alone.
// The exit code it ended with (128 + the signal that ended it) goes to
// exitCode where given.
int runChild(const ChildStart& start, int* exitCode = nullptr);

// Whether a program of that name is in PATH (or, with a "/", at that path)
// and may be run.
bool programFound(const std::string& name);

}  // namespace zolt
