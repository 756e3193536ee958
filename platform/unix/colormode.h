#pragma once
#include "platform/unix/looks.h"

#include <string>

namespace zolt {

// The colour mode ZOLT_COLORS asks for ("palette", "truecolor" or "basic",
// in any case). False when it is not set; false with `problem` set when it
// is set to something else.
bool requestedColorMode(ColorMode& mode, std::string& problem);

// How this terminal is given colours when nothing is requested: the palette
// when the terminal answered a palette query (or is the Linux console, which
// has its own palette sequence), else 24-bit colours when COLORTERM says it
// takes them, else basic.
ColorMode detectedColorMode(bool linuxConsole, bool paletteAnswered);

}  // namespace zolt
