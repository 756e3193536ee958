#pragma once
#include <string>
#include <vector>

namespace zolt {

// Runs the engine where it stands in for the DOS program of that name;
// false when nothing stands in for it.
bool runHostStandIn(const std::string& dosName, const std::string& tail, int& error);
// "| " and each line of the response file that the "@" word of the
// arguments names (else of ZOLTCMD.TMP), as every run prints it.
void printResponseFile(const std::vector<std::string>& arguments);

}  // namespace zolt
