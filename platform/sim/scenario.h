#pragma once
#include "platform/sim/machine.h"

#include <ostream>
#include <string>

namespace zolt {

// Runs the program on the simulated machine in the current directory, driven
// by the script, printing the machine's events to `events`. Answers the
// program's exit code, or 124 when the script ended while it still ran (then
// "running" is the last line printed, else "exit N"). A script that does not
// parse prints its error and answers 2 without starting the program.
// The observer, when given, is told of each event line as it happens; the
// trace, when given, of what the machine traces and never prints.
int runScenario(const std::string& script, std::ostream& events,
                EventObserver observer = nullptr, EventObserver trace = nullptr);

}  // namespace zolt
