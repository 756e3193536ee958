#pragma once
#include "platform/mouse.h"
#include "platform/video.h"

namespace zolt {

// Keyboard mode: where no mouse driver answers, each backend's mouse queries
// answer from this pointer, which keys move and whose keys are the buttons,
// so that every screen takes it as it takes the mouse.
//   arrows           one cell (held: as the keyboard repeats)
//   Tab, Shift-Tab   the next or previous cell a click acts on
//   Enter, Space     the left button
//   Backspace        the right button
// A key press holds its button until the next polling pass, or longer while
// the key repeats, so that holding Enter repeats an action as a held button
// does. Every other key reaches the program as before, and so does every key
// read by a wait for a key (a typed entry, "press a key").

// The spans of cells on which the screen now shown acts on a click, 1-based
// and inclusive as hit regions are. A lister fills at most `capacity` and
// answers how many.
struct ClickSpan {
    unsigned char row, firstColumn, lastColumn;
};
using ClickSpanLister = int (*)(ClickSpan* spans, int capacity);
// Adds each row of the area as a span, as far as there is room; answers the
// new count.
int addClickSpans(ClickSpan* spans, int count, int capacity, const Area& area);
// The lister of the screen that takes clicks from now on; answers the one
// before it, for the screen to put back when it is left.
ClickSpanLister setClickSpans(ClickSpanLister lister);

// For the backends. Each provides the clock that times held keys.
unsigned long pointerMilliseconds();
// A mouse reset that finds no driver starts keyboard mode
// and resets the pointer as driver function 0 does: in the middle, hidden,
// not confined, no button down. One that finds a driver ends it.
void startKeyboardPointer();
void stopKeyboardPointer();
bool keyboardPointerActive();

int keyboardPointerColumn();  // 0-based; starts a polling pass
int keyboardPointerRow();
bool keyboardPointerButton(int which);  // 0 left, 1 right
void keyboardPointerShow();
void keyboardPointerHide();
void keyboardPointerWindow(int minColumn, int minRow, int maxColumn, int maxRow);
// Whether the pointer waits for the program: a button down, or keys it has
// still to act on. A backend that sleeps while nothing happens must not then.
// A scripted machine goes on with its script only then, as after a click.
bool keyboardPointerBusy();

// The keyboard services in keyboard mode, in front of the backend's.
bool pointerKeyAvailable();
// A wait for a key that leaves it waiting: every key taken in is the
// program's; true when there is one.
bool pointerKeyForWait();
unsigned char pointerReadKey();
void pointerFlushKeys();

// Where the pointer shows: the index row * 80 + column of its cell, -1 while
// it is hidden or keyboard mode is off. It shows as the DOS mouse pointer
// does, with the cell's colours inverted.
int keyboardPointerCell();
inline Cell pointerLook(Cell cell) {
    cell.attribute = static_cast<unsigned char>((cell.attribute & 0x77) ^ 0x77);
    return cell;
}

}  // namespace zolt
