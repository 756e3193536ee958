#pragma once
// How the terminal is told a cell's colours, and the colours it is told, taken
// from the DAC as VGA text mode takes them.

#include "platform/palette.h"

namespace zolt {

// How colours reach the terminal: the 16 indexed colours with the terminal's
// palette set to the DAC (OSC 4); 24-bit colours computed from the DAC; or
// the 16 indexed colours as the terminal has them, a fade showing at once.
enum class ColorMode { palette, trueColor, basic };

struct Rgb {
    unsigned char red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The colour of a cell's foreground or background: an indexed colour (0-15,
// in the terminal's numbering) or, with `direct`, a 24-bit colour.
struct Color {
    bool direct;
    unsigned char index;
    Rgb rgb;
    bool operator==(const Color&) const = default;
};

struct Look {
    Color foreground, background;
    bool blink;
    bool operator==(const Look&) const = default;
};

// The DAC entry that VGA text mode shows for text colour 0-15.
int dacIndexOfTextColor(int color);
// The terminal's number for text colour 0-15: its order of red, green and
// blue differs from the PC's.
unsigned char terminalIndexOfTextColor(int color);
// The DAC's 6-bit components as 8-bit ones.
Rgb rgbOf(DacEntry entry);

// The look of every text colour 0-15 under the DAC; attributes combine them.
struct ColorLooks {
    Color text[16];
};
ColorLooks colorLooks(ColorMode mode, const DacEntry* dac);
Look lookOf(const ColorLooks& looks, unsigned char attribute);

}  // namespace zolt
