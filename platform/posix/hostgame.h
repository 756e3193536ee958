#pragma once
#include "platform/hostgame.h"
#include "platform/posix/sourceports.h"

#include <string>

namespace zolt {

// Fills what the status screen shows of the search's answer; false when
// there was nothing to find.
bool describePortGame(bool found, const PortGame& game, HostGame& host);
// The search from the current directory over `places` (its gameDirectory is
// set here), kept as currentPortGame(), and what the status screen shows of
// it: findHostGame of both hosted backends.
bool findHostGameFrom(PortPlaces places, HostGame& host);
// The current directory's path, where the search starts; "." when unknown.
std::string workingDirectory();

}  // namespace zolt
