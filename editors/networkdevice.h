#pragma once
#include "editors/valuefield.h"

namespace zolt {

// The networking device ring of row 4; after a change the network panel
// shows the new device's options.
constexpr ValueCell networkDeviceCell = {27, 4};

void stepNetworkDevice();

}  // namespace zolt
