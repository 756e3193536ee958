#pragma once
#include "platform/unix/looks.h"

// How this terminal is given colours: ZOLT_COLORS ("palette", "truecolor" or
// "basic") if set; else the palette when the terminal answers a palette query,
// else 24-bit colours when COLORTERM says it takes them, else basic.
ColorMode chooseColorMode();
