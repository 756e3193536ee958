#pragma once

namespace zolt {

// The network panel, columns 41-79 of rows 4-10: the options of the chosen
// networking device only. Drawn with the main screen and after every change
// of the device; repairs the device's values that are out of their range.
// Leaves the colours at valueColor on red.
void drawNetworkPanel();
// The modem panel's call number at (62,10), right-aligned in 17 columns, or
// "<none>" so when it is empty; in the colours in effect.
void writeCallNumber();

}  // namespace zolt
