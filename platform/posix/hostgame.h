#pragma once
#include "platform/hostgame.h"
#include "platform/posix/sourceports.h"

#include <string>

namespace zolt {

// Fills what the status screen shows of the search's answer; false when
// there was nothing to find.
bool describePortGame(bool found, const PortGame& game, HostGame& host);
// The current directory's path, where the search starts; "." when unknown.
std::string workingDirectory();

}  // namespace zolt
