#pragma once
// What the terminal shows of the 80x25 screen, and the writer that brings it
// up to date: only changed cells, with the fewest cursor moves and colour
// changes. It only appends bytes to a buffer; the caller writes them at once.

#include "platform/unix/glyphs.h"
#include "platform/unix/looks.h"
#include "platform/video.h"

#include <string>

namespace zolt {

// How the terminal's palette is set: xterm's OSC 4, or the Linux console's
// own sequence.
enum class PaletteForm { xterm, linuxConsole };

class TerminalScreen {
public:
    void configure(const Glyphs& glyphs, PaletteForm form) {
        glyphs_ = glyphs;
        paletteForm_ = form;
    }

    // Forgets what the terminal shows: the next update clears it and writes
    // every cell, as after a resize or a resume.
    void invalidate();

    // Appends the bytes that make the terminal show `video` in `looks`.
    // While `fading`, a blank whose background stays is left alone, and one
    // that is written takes the pen's foreground: it shows only its
    // background. Otherwise every cell gets its look exactly, so that the
    // terminal holds the same whichever way it got there.
    void update(const Video& video, const ColorLooks& looks, std::string& out,
                bool fading = false);

    // Appends the bytes that set the terminal's colours 0-15 to the text
    // colours of the DAC, where they differ from what was last set.
    void updatePalette(const DacEntry* dac, std::string& out);

    // The bytes that put the terminal's palette back as it was.
    const char* paletteReset() const;

private:
    struct Shown {
        unsigned char character;
        Look look;
        bool operator==(const Shown&) const = default;
    };

    bool looksSame(unsigned char character, const Look& shown, const Look& wanted) const;
    void writeCell(int row, int column, const Shown& cell, std::string& out);
    void writeGlyph(unsigned char character, std::string& out);
    void moveTo(int row, int column, std::string& out);
    void setLook(const Look& look, bool blank, std::string& out);
    void updateCursor(const Video& video, std::string& out);

    Glyphs glyphs_;
    PaletteForm paletteForm_ = PaletteForm::xterm;
    bool fading_ = false;
    Shown shown_[screenRows][screenColumns];
    bool valid_ = false;
    // The terminal's cursor, -1 when not known (after the last column).
    int row_ = -1, column_ = -1;
    Look pen_{};
    bool penKnown_ = false;
    bool inAlternate_ = false;
    bool cursorVisible_ = false;
    bool cursorKnown_ = false;
    Rgb palette_[16];
    bool paletteKnown_ = false;
};

// The bytes that show one cell's look from scratch: a full SGR sequence.
std::string lookSequence(const Look& look);

// Whether a cell with this character shows only its background.
bool showsOnlyBackground(unsigned char character);

// Appends the first `rows` rows as lines of text, every cell in its own
// colours so that they show the same on any terminal background, for the
// normal screen after the end; each line ends with the colours reset and
// CR LF. With `plainInOwnColors`, cells of light grey on black, the colours
// a program gets on DOS, take the terminal's own colours instead: a program
// handed the terminal writes in those.
void appendScreenRows(const Video& video, const ColorLooks& looks, const Glyphs& glyphs, int rows,
                      std::string& out, bool plainInOwnColors = false);

}  // namespace zolt
