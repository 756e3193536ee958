#pragma once
// Settings files for tests: a ZOLT.CFG in the layout the program reads.

#include <string>
#include <utility>
#include <vector>

using ConfigValues = std::vector<std::pair<std::string, std::string>>;

// The whole file with the given lines filled in and every other value empty.
// Keys are the setting names; the two-part lines take their flag and text
// together under the first setting's name ("recordFlag" = "\xFB" "DEMO1"),
// the PWAD lines "pwad1" to "pwad10", the parameter lines "param1" to
// "param5". An unknown key throws.
std::string configFile(const ConfigValues& values);
