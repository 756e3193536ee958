#pragma once

namespace zolt {

// The mouse driver. Cells are 0-based; callers add 1.

// Driver function 0: true when a driver answers. Also hides the pointer and
// lifts any confinement.
bool mouseReset();
// Hide and show nest: the pointer is visible when every hide has had its show.
void mouseShow();
void mouseHide();
int pointerColumn();
int pointerRow();
bool leftButton();
bool rightButton();
// Confines the pointer to the given 0-based cells.
void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow);

// The pointer's cell, 1-based, as the last readMouseCell saw it: one query of
// each per pass, so that every test of the pass sees the same cell.
extern unsigned char mouseCol, mouseRow;
void readMouseCell();

// A block of cells, 1-based and inclusive, that a click may fall into.
struct Area {
    unsigned char firstColumn, lastColumn, firstRow, lastRow;
};

// One row from firstColumn to lastColumn.
constexpr Area rowArea(int row, int firstColumn, int lastColumn) {
    return {static_cast<unsigned char>(firstColumn), static_cast<unsigned char>(lastColumn),
            static_cast<unsigned char>(row), static_cast<unsigned char>(row)};
}

// Whether the cell readMouseCell saw lies in the area.
bool pointerIn(const Area& area);

}  // namespace zolt
