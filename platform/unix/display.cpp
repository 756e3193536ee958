#include "platform/unix/display.h"

#include <cstdio>

namespace zolt {

namespace {
// Sequences are ECMA-48 / xterm: CUP "CSI row;col H", CUF "CSI n C", SGR
// "CSI ... m" with 30-37/90-97 and 40-47 for indexed and 38;2 and 48;2 for
// direct colours, 5 and 25 for blink on and off.
void appendNumber(std::string& out, int value) { out += std::to_string(value); }

void appendColor(std::string& out, const Color& color, bool background) {
    if (color.direct) {
        out += background ? "48;2;" : "38;2;";
        appendNumber(out, color.rgb.red);
        out += ';';
        appendNumber(out, color.rgb.green);
        out += ';';
        appendNumber(out, color.rgb.blue);
        return;
    }
    int base = background ? 40 : 30;
    if (color.index >= 8) base += 60;
    appendNumber(out, base + (color.index & 7));
}

std::string cursorForward(int count) {
    return count == 1 ? "\x1b[C" : "\x1b[" + std::to_string(count) + "C";
}

}  // namespace

bool showsOnlyBackground(unsigned char character) {
    return character == ' ' || character == 0 || character == 0xFF;
}

std::string lookSequence(const Look& look) {
    std::string out = "\x1b[0;";
    appendColor(out, look.foreground, false);
    out += ';';
    appendColor(out, look.background, true);
    if (look.blink) out += ";5";
    out += 'm';
    return out;
}

void TerminalScreen::invalidate() {
    valid_ = false;
    penKnown_ = false;
    cursorKnown_ = false;
    paletteKnown_ = false;
    row_ = column_ = -1;
}

// A blank shows only its background, so a fade that changes only its
// foreground leaves it alone.
bool TerminalScreen::looksSame(unsigned char character, const Look& shown,
                               const Look& wanted) const {
    if (fading_ && showsOnlyBackground(character)) return shown.background == wanted.background;
    return shown == wanted;
}

void TerminalScreen::update(const Video& video, const ColorLooks& looks, std::string& out,
                            bool fading) {
    fading_ = fading;
    bool all = !valid_;
    if (all) {
        out += "\x1b[0m\x1b[2J";
        penKnown_ = false;
        row_ = column_ = -1;
    }
    for (int row = 0; row < screenRows; ++row) {
        for (int column = 0; column < screenColumns; ++column) {
            const Cell& cell = video.cells[row][column];
            Shown wanted{cell.character, lookOf(looks, cell.attribute)};
            const Shown& shown = shown_[row][column];
            if (!all && shown.character == wanted.character &&
                looksSame(wanted.character, shown.look, wanted.look))
                continue;
            writeCell(row, column, wanted, out);
        }
    }
    valid_ = true;
    updateCursor(video, out);
    // Each update leaves the terminal in its usual character set.
    if (inAlternate_) out += glyphs_.exitAlternate;
    inAlternate_ = false;
}

void TerminalScreen::writeCell(int row, int column, const Shown& cell, std::string& out) {
    moveTo(row, column, out);
    setLook(cell.look, fading_ && showsOnlyBackground(cell.character), out);
    writeGlyph(cell.character, out);
    shown_[row][column] = Shown{cell.character, pen_};
    column_ = column + 1 < screenColumns ? column + 1 : -1;
    if (column_ < 0) row_ = -1;
}

void TerminalScreen::writeGlyph(unsigned char character, std::string& out) {
    appendGlyph(glyphs_, glyphOf(glyphs_, character), inAlternate_, out);
}

// Pre: the cells between the cursor and the target on its row are shown as
// wanted. A short gap in the current colours is cheaper written again.
void TerminalScreen::moveTo(int row, int column, std::string& out) {
    if (row_ == row && column_ == column) return;
    if (row_ == row && column_ >= 0 && column > column_) {
        std::string forward = cursorForward(column - column_);
        int bytes = 0;
        bool samePen = true;
        for (int gap = column_; gap < column && samePen; ++gap) {
            const Shown& shown = shown_[row][gap];
            Glyph glyph = glyphOf(glyphs_, shown.character);
            samePen = penKnown_ && looksSame(shown.character, shown.look, pen_) &&
                      glyph.alternate == inAlternate_;
            bytes += glyph.size;
        }
        if (samePen && bytes <= static_cast<int>(forward.size())) {
            for (int gap = column_; gap < column; ++gap) writeGlyph(shown_[row][gap].character, out);
        } else {
            out += forward;
        }
    } else {
        out += "\x1b[";
        appendNumber(out, row + 1);
        if (column > 0) {
            out += ';';
            appendNumber(out, column + 1);
        }
        out += 'H';
    }
    row_ = row;
    column_ = column;
}

// A blank in a fade takes the pen's foreground and blink as they are.
void TerminalScreen::setLook(const Look& wanted, bool blank, std::string& out) {
    Look look = wanted;
    if (blank && penKnown_) {
        look.foreground = pen_.foreground;
        look.blink = pen_.blink;
    }
    if (penKnown_ && look == pen_) return;
    if (!penKnown_) {
        out += lookSequence(look);
    } else {
        std::string changes;
        auto add = [&changes](const std::string& part) {
            if (!changes.empty()) changes += ';';
            changes += part;
        };
        if (!(look.foreground == pen_.foreground)) {
            std::string part;
            appendColor(part, look.foreground, false);
            add(part);
        }
        if (!(look.background == pen_.background)) {
            std::string part;
            appendColor(part, look.background, true);
            add(part);
        }
        if (look.blink != pen_.blink) add(look.blink ? "5" : "25");
        out += "\x1b[" + changes + "m";
    }
    pen_ = look;
    penKnown_ = true;
}

// The cursor is shown as an underline (DECSCUSR 4) at the cell where the
// PC shows it, or hidden (DECTCEM) for the hidden shape.
void TerminalScreen::updateCursor(const Video& video, std::string& out) {
    bool visible = video.cursorShape != cursorHidden;
    if (visible) moveTo(video.cursorRow % screenRows, video.cursorColumn % screenColumns, out);
    if (cursorKnown_ && visible == cursorVisible_) return;
    out += visible ? "\x1b[4 q\x1b[?25h" : "\x1b[?25l";
    cursorVisible_ = visible;
    cursorKnown_ = true;
}

// OSC 4 sets one palette colour: "OSC 4 ; index ; rgb:rr/gg/bb ST"; the
// Linux console takes "OSC P", the index and the colour in hexadecimal.
// xterm shows cells in a changed palette colour only once more bytes come
// after the change, so a save and restore of the cursor, which changes
// nothing, follows.
void TerminalScreen::updatePalette(const DacEntry* dac, std::string& out) {
    bool changed = false;
    for (int color = 0; color < 16; ++color) {
        Rgb rgb = rgbOf(dac[dacIndexOfTextColor(color)]);
        int index = terminalIndexOfTextColor(color);
        if (paletteKnown_ && palette_[index] == rgb) continue;
        char sequence[40];
        if (paletteForm_ == PaletteForm::linuxConsole)
            std::snprintf(sequence, sizeof sequence, "\x1b]P%x%02x%02x%02x", index, rgb.red,
                          rgb.green, rgb.blue);
        else
            std::snprintf(sequence, sizeof sequence, "\x1b]4;%d;rgb:%02x/%02x/%02x\x1b\\", index,
                          rgb.red, rgb.green, rgb.blue);
        out += sequence;
        palette_[index] = rgb;
        changed = true;
    }
    if (changed && paletteForm_ == PaletteForm::xterm) out += "\x1b" "7\x1b" "8";
    paletteKnown_ = true;
}

// OSC 104 without a number resets every colour; "OSC R" on the console.
const char* TerminalScreen::paletteReset() const {
    return paletteForm_ == PaletteForm::linuxConsole ? "\x1b]R" : "\x1b]104\x1b\\";
}

void appendScreenRows(const Video& video, const ColorLooks& looks, const Glyphs& glyphs, int rows,
                      std::string& out, bool plainInOwnColors) {
    constexpr unsigned char plain = 0x07;  // light grey on black
    bool inAlternate = false;
    for (int row = 0; row < rows && row < screenRows; ++row) {
        std::string pen;
        for (const Cell& cell : video.cells[row]) {
            std::string look = plainInOwnColors && cell.attribute == plain
                                   ? std::string("\x1b[0m")
                                   : lookSequence(lookOf(looks, cell.attribute));
            if (look != pen) out += look;
            pen = look;
            appendGlyph(glyphs, glyphOf(glyphs, cell.character), inAlternate, out);
        }
        if (inAlternate) out += glyphs.exitAlternate;
        inAlternate = false;
        out += "\x1b[0m\r\n";
    }
}

}  // namespace zolt
