#pragma once
#include <string>

namespace zolt {

// Runs the engine where it stands in for the DOS program of that name;
// false when nothing stands in for it.
bool runHostStandIn(const std::string& dosName, const std::string& tail, int& error);
// "| " and each line of ZOLTCMD.TMP, as every run prints it.
void printResponseFile();

}  // namespace zolt
