// The text screen: the portable buffer is copied to video memory cell by cell
// where it differs from what is shown, with the mouse pointer hidden around the
// writes so that the driver's saved cell stays right. Only the rows written
// since the last time are compared: every mouse and keyboard query presents
// the screen, and on a slow machine comparing all 2000 cells each time would
// stretch the repeat of a held button.
#include "platform/backend.h"
#include "platform/dos/realmode.h"
#include "platform/dos/screen.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/video.h"

namespace zolt {

namespace {
constexpr unsigned short textSegment = 0xB800;
constexpr unsigned short biosSegment = 0x40;
constexpr unsigned short biosCursorPosition = 0x50;  // page 0: column, row
constexpr unsigned short biosCursorShape = 0x60;

Cell shown[screenRows][screenColumns];
unsigned char shownColumn, shownRow;
unsigned short shownShape;

unsigned short cellWord(const Cell& cell) {
    return static_cast<unsigned short>(cell.character | (cell.attribute << 8));
}

void readVideoMemory() {
    for (int row = 0; row < screenRows; ++row) {
        for (int column = 0; column < screenColumns; ++column) {
            unsigned short word = farWord(textSegment, (row * screenColumns + column) * 2);
            shown[row][column] = Cell{static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8)};
        }
    }
    unsigned short position = farWord(biosSegment, biosCursorPosition);
    shownColumn = static_cast<unsigned char>(position);
    shownRow = static_cast<unsigned char>(position >> 8);
    shownShape = farWord(biosSegment, biosCursorShape);
}

void setCursorPosition(unsigned char column, unsigned char row) {
    Registers r{0x0200, 0, 0, static_cast<unsigned short>(row << 8 | column), 0, 0};
    callInterrupt<0x10>(r);
}

void setCursorShape(unsigned short shape) {
    Registers r{0x0100, 0, shape, 0, 0, 0};
    callInterrupt<0x10>(r);
}

bool sameCell(const Cell& a, const Cell& b) {
    return a.character == b.character && a.attribute == b.attribute;
}

// The keyboard pointer is not the driver's: it is drawn here, in the cell as
// shown, and taken before the hide below can change it. The rows it leaves
// and enters count as changed.
int shownPointer = -1;

void writeChangedCells() {
    int pointer = keyboardPointerCell();
    if (pointer != shownPointer) {
        if (shownPointer >= 0) markRowChanged(shownPointer / screenColumns);
        if (pointer >= 0) markRowChanged(pointer / screenColumns);
        shownPointer = pointer;
    }
    unsigned long rows = video.changedRows;
    video.changedRows = 0;
    bool hidden = false;
    for (int row = 0; rows != 0; ++row, rows >>= 1) {
        if ((rows & 1) == 0) continue;
        for (int column = 0; column < screenColumns; ++column) {
            Cell wanted = video.cells[row][column];
            if (row * screenColumns + column == pointer) wanted = pointerLook(wanted);
            if (sameCell(shown[row][column], wanted)) continue;
            if (!hidden) mouseHide();
            hidden = true;
            setFarWord(textSegment, (row * screenColumns + column) * 2, cellWord(wanted));
            shown[row][column] = wanted;
        }
    }
    if (hidden) mouseShow();
}
}  // namespace

void startScreen() {
    readVideoMemory();
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column) video.cells[row][column] = shown[row][column];
    video.cursorColumn = shownColumn < screenColumns ? shownColumn : 0;
    video.cursorRow = shownRow < screenRows ? shownRow : 0;
    Registers blink{0x1003, 0x0001, 0, 0, 0, 0};
    callInterrupt<0x10>(blink);
}

void screenTakenBack() {
    readVideoMemory();
    video.changedRows = allRowsChanged;
}

void presentScreen() {
    writeChangedCells();
    if (video.cursorColumn != shownColumn || video.cursorRow != shownRow) {
        setCursorPosition(video.cursorColumn, video.cursorRow);
        shownColumn = video.cursorColumn;
        shownRow = video.cursorRow;
    }
    if (video.cursorShape != shownShape) {
        setCursorShape(video.cursorShape);
        shownShape = video.cursorShape;
    }
}

}  // namespace zolt
