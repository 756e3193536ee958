#pragma once
// How a code page 437 character reaches the terminal: in UTF-8, or, where the
// locale's character set is not UTF-8, in bytes below 128 only: the line and
// block characters from the terminal's alternate character set (as curses
// draws them) and a plain ASCII stand-in for every other glyph.

#include <string>

namespace zolt {

struct Glyphs {
    bool utf8 = true;
    // The terminal's switch into and out of its alternate character set
    // (terminfo smacs and rmacs); empty when it has none.
    std::string enterAlternate, exitAlternate;
    // For each VT100 line-drawing character, what the terminal takes for it
    // in its alternate set (terminfo acsc); 0 where it has none.
    char alternate[128] = {};

    // Fills `alternate` from a terminfo acsc string.
    void takeAlternateMap(const char* acsc);
};

struct Glyph {
    bool alternate;  // to be written in the alternate character set
    int size;
    char bytes[3];
};

Glyph glyphOf(const Glyphs& glyphs, unsigned char character);

// Appends the glyph, switching the terminal's character set where needed;
// `inAlternate` is the terminal's state before and after.
void appendGlyph(const Glyphs& glyphs, const Glyph& glyph, bool& inAlternate, std::string& out);

}  // namespace zolt
