/*
 * Writes text into the cells of the shared `video`, using its cursor and one current attribute
 * byte, and marks the rows it touches as changed. Public writers call checkBreak first and then go
 * through putChar, which advances the cursor and leaves wrapping and scrolling to newLine and
 * scrollUp. Colours set earlier apply to later writes and to the blanks that clearing, scrolling
 * and inserting leave behind.
 */
#include "platform/screen.h"
#include "platform/breakcheck.h"
#include "platform/video.h"

namespace zolt {

Video video;

namespace {
constexpr unsigned char blinkBit = 0x80;
constexpr Cell blankCell = {' ', 0x07};

unsigned char attribute = 0x07;
Cell savedCells[screenRows][screenColumns];

void fillRow(int row0, Cell cell) {
    for (int column = 0; column < screenColumns; ++column) video.cells[row0][column] = cell;
    markRowChanged(row0);
}

// Copies from the top down, so each row is read before it is overwritten; the bottom row is then
// blanked in the current colours.
void scrollUp() {
    for (int row = 0; row + 1 < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column)
            video.cells[row][column] = video.cells[row + 1][column];
    video.changedRows = allRowsChanged;
    fillRow(screenRows - 1, Cell{' ', attribute});
}

void newLine() {
    video.cursorColumn = 0;
    if (video.cursorRow + 1 < screenRows)
        ++video.cursorRow;
    else
        scrollUp();
}

// Stores every character as a cell, control codes included. The wrap comes at once, so filling the
// last cell of the bottom row already scrolls the screen.
void putChar(char c) {
    video.cells[video.cursorRow][video.cursorColumn] =
        Cell{static_cast<unsigned char>(c), attribute};
    markRowChanged(video.cursorRow);
    if (video.cursorColumn + 1 < screenColumns)
        ++video.cursorColumn;
    else
        newLine();
}
}  // namespace

void initScreen() {
    attribute = 0x07;
    video.cursorShape = cursorUnderline;
}

void clearScreen() {
    checkBreak();
    for (int row = 0; row < screenRows; ++row) fillRow(row, Cell{' ', attribute});
    video.cursorColumn = 0;
    video.cursorRow = 0;
}

// A position off the screen leaves the cursor where it was.
void gotoXY(int column, int row) {
    checkBreak();
    if (column < 1 || column > screenColumns || row < 1 || row > screenRows) return;
    video.cursorColumn = static_cast<unsigned char>(column - 1);
    video.cursorRow = static_cast<unsigned char>(row - 1);
}

int cursorColumn() { return video.cursorColumn + 1; }
int cursorRow() { return video.cursorRow + 1; }

void setTextColor(int color) {
    // Colour 20 (14h) keeps 4 and gains the blink bit, giving 84h.
    unsigned char foreground = color > 15 ? ((color & 0x0F) | blinkBit) : (color & 0x0F);
    // The mask 70h keeps only the background, so a colour up to 15 also ends blinking.
    attribute = static_cast<unsigned char>((attribute & 0x70) | foreground);
}

// The mask 8Fh keeps the text colour and blinking: background 1 turns 07h into 17h.
void setBackground(int color) {
    attribute = static_cast<unsigned char>((attribute & 0x8F) | ((color & 0x07) << 4));
}

void setColors(const ColorPair& colors) {
    setTextColor(colors.text);
    setBackground(colors.background);
}

unsigned char textAttribute() { return attribute; }

void writeChar(char c) {
    checkBreak();
    putChar(c);
}

void writeText(const TextBase& text) {
    checkBreak();
    for (int i = 0; i < text.length(); ++i) putChar(text[i]);
}

void writeText(const char* asciz) {
    checkBreak();
    while (*asciz != 0) putChar(*asciz++);
}

void writeNumber(long value) {
    Text<12> digits;
    digits.appendNumber(value);
    writeText(digits);
}

void writeLineBreak() {
    checkBreak();
    newLine();
}

void writeAt(int column, int row, const char* asciz) {
    gotoXY(column, row);
    writeText(asciz);
}

void writeAt(int column, int row, const TextBase& text) {
    gotoXY(column, row);
    writeText(text);
}

void writeRepeated(char c, int count) {
    checkBreak();
    for (int i = 0; i < count; ++i) putChar(c);
}

// Text wider than `width` is written whole, without blanks or cutting.
void writeRightAligned(const TextBase& text, int width) {
    if (text.length() < width) writeRepeated(' ', width - text.length());
    writeText(text);
}

void writeRightAligned(const char* asciz, int width) {
    Text<255> text(asciz);
    writeRightAligned(text, width);
}

void insertLine() {
    checkBreak();
    // Works from the bottom up, so each row is copied down before it is overwritten.
    for (int row = screenRows - 1; row > video.cursorRow; --row) {
        for (int column = 0; column < screenColumns; ++column)
            video.cells[row][column] = video.cells[row - 1][column];
        markRowChanged(row);
    }
    fillRow(video.cursorRow, Cell{' ', attribute});
}

void hideCursor() { video.cursorShape = cursorHidden; }
void showCursor() { video.cursorShape = cursorUnderline; }

// Only cells are saved: the cursor and the current colours stay as they are, here and on
// restoring.
void saveScreen() {
    for (int row = 0; row < screenRows; ++row) {
        for (int column = 0; column < screenColumns; ++column)
            savedCells[row][column] = video.cells[row][column];
        fillRow(row, blankCell);
    }
}

void restoreScreen() {
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column)
            video.cells[row][column] = savedCells[row][column];
    video.changedRows = allRowsChanged;
}

}  // namespace zolt
