#pragma once

namespace zolt {

// The COM port row of the serial cable and modem panels, for a click at
// mouseCol: columns 68-70 choose port 1, ..., 77-80 port 4.
void chooseComPort();

}  // namespace zolt
