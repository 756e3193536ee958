#pragma once

namespace zolt {

// The networking device ring of row 4; after a change the network panel
// shows the new device's options.
void stepNetworkDevice();

}  // namespace zolt
