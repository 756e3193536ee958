#pragma once
#include "platform/palette.h"

namespace zolt {

// The DAC as a VGA card sets it for colour text mode: the 64 EGA colours,
// repeated over all 256 entries.
DacEntry vgaStartEntry(int index);

}  // namespace zolt
