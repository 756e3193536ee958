#pragma once
#include "platform/hostgame.h"
#include "platform/posix/sourceports.h"

namespace zolt {

// Fills what the status screen shows of the search's answer; false when
// there was nothing to find.
bool describePortGame(bool found, const PortGame& game, HostGame& host);

}  // namespace zolt
