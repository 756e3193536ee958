#pragma once

namespace zolt {

// The text screen as VGA text memory holds it: 25 rows of 80 cells, each a
// character byte and an attribute byte (background high nibble, foreground low,
// bit 7 blink). The portable screen code writes here; a backend shows it.

struct Cell {
    unsigned char character;
    unsigned char attribute;
};
static_assert(sizeof(Cell) == 2, "a cell is two bytes, as in video memory");

constexpr int screenColumns = 80;
constexpr int screenRows = 25;

constexpr unsigned short cursorHidden = 0x0F00;
constexpr unsigned short cursorUnderline = 0x0F0E;

struct Video {
    Cell cells[screenRows][screenColumns];
    unsigned char cursorColumn;  // 0-based
    unsigned char cursorRow;     // 0-based
    unsigned short cursorShape;
    // One bit for each row written since a backend last took note (bit 0 is
    // row 0), so that one that copies the cells out compares only those.
    unsigned long changedRows;
};

extern Video video;

constexpr unsigned long allRowsChanged = (1UL << screenRows) - 1;
static_assert(screenRows <= 32, "a bit for each row");

inline void markRowChanged(int row0) { video.changedRows |= 1UL << row0; }

// The cell at a 1-based screen position.
inline Cell& cellAt(int column, int row) { return video.cells[row - 1][column - 1]; }

}  // namespace zolt
