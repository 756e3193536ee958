#include "platform/unix/display.h"
#include "platform/cp437.h"

#include <cstdio>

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

int glyphSize(unsigned char character) {
    char utf8[3];
    return cp437ToUtf8(character, utf8);
}
}  // namespace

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

void TerminalScreen::update(const Video& video, const ColorLooks& looks, std::string& out) {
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
            if (!all && shown_[row][column] == wanted) continue;
            writeCell(row, column, wanted, out);
        }
    }
    valid_ = true;
    updateCursor(video, out);
}

void TerminalScreen::writeCell(int row, int column, const Shown& cell, std::string& out) {
    moveTo(row, column, out);
    setLook(cell.look, out);
    char utf8[3];
    out.append(utf8, cp437ToUtf8(cell.character, utf8));
    shown_[row][column] = cell;
    column_ = column + 1 < screenColumns ? column + 1 : -1;
    if (column_ < 0) row_ = -1;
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
            samePen = penKnown_ && shown_[row][gap].look == pen_;
            bytes += glyphSize(shown_[row][gap].character);
        }
        if (samePen && bytes <= static_cast<int>(forward.size())) {
            char utf8[3];
            for (int gap = column_; gap < column; ++gap)
                out.append(utf8, cp437ToUtf8(shown_[row][gap].character, utf8));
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

void TerminalScreen::setLook(const Look& look, std::string& out) {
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

// OSC 4 sets one palette colour: "OSC 4 ; index ; rgb:rr/gg/bb ST".
void TerminalScreen::updatePalette(const DacEntry* dac, std::string& out) {
    for (int color = 0; color < 16; ++color) {
        Rgb rgb = rgbOf(dac[dacIndexOfTextColor(color)]);
        int index = terminalIndexOfTextColor(color);
        if (paletteKnown_ && palette_[index] == rgb) continue;
        char sequence[40];
        std::snprintf(sequence, sizeof sequence, "\x1b]4;%d;rgb:%02x/%02x/%02x\x1b\\", index,
                      rgb.red, rgb.green, rgb.blue);
        out += sequence;
        palette_[index] = rgb;
    }
    paletteKnown_ = true;
}

namespace {
bool blankOnBlack(const Cell& cell) {
    unsigned char c = cell.character;
    return (c == ' ' || c == 0 || c == 0xFF) && (cell.attribute & 0x70) == 0;
}
}  // namespace

void appendScreenRows(const Video& video, const ColorLooks& looks, int rows, std::string& out) {
    for (int row = 0; row < rows && row < screenRows; ++row) {
        const Cell* cells = video.cells[row];
        int end = screenColumns;
        while (end > 0 && blankOnBlack(cells[end - 1])) --end;
        bool penKnown = false;
        Look pen{};
        for (int column = 0; column < end; ++column) {
            Look look = lookOf(looks, cells[column].attribute);
            if (!penKnown || !(look == pen)) out += lookSequence(look);
            pen = look;
            penKnown = true;
            char utf8[3];
            out.append(utf8, cp437ToUtf8(cells[column].character, utf8));
        }
        out += "\x1b[0m\r\n";
    }
}
