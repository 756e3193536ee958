#pragma once
#include "platform/mouse.h"
#include "platform/video.h"

namespace zolt {

// Keyboard mode: where no mouse driver answers, or where the user asks for
// it ("/KEYB"), the mouse queries answer from this pointer, which keys move
// and whose keys are the buttons, so that every screen takes it as it takes
// the mouse. A mouse beside it moves the same pointer and presses its
// buttons too.
//   arrows           to the nearest stop that way, coming round at the edge
//   Tab, Shift-Tab   the next or previous stop in reading order
//   Home, End        the first and the last stop
//   PgUp, PgDn       a click on the screen's page button (the misc options)
//   0 to 9           on a digit row: a click on that digit
//   Enter, Space     the left button
//   Backspace        the right button
// The stops are the places a click acts on: each digit of a digit row, and
// the first shown cell of every other click span. A key press holds its
// button until the next polling pass, or longer while the key repeats, so
// that holding Enter repeats an action as a held button does. Every other
// key reaches the program as before, and so does every key read by a wait
// for a key (a typed entry, "press a key").

// The spans of cells on which the screen now shown acts on a click, 1-based
// and inclusive as hit regions are. A lister fills at most `capacity` and
// answers how many.
struct ClickSpan {
    unsigned char row, firstColumn, lastColumn;
    bool pageButton = false;  // where PgUp and PgDn click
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
// "/KEYB": keyboard mode from now on, with or without a mouse driver.
void keepKeyboardPointer();
// Every mouse reset tells whether a driver answered. Without one, or where
// keyboard mode is kept, it starts keyboard mode (or goes on with it), the
// pointer hidden and not confined, as driver function 0 leaves a pointer;
// else it ends keyboard mode. A fresh machine ends it too.
void keyboardPointerReset(bool driverAnswers);
void stopKeyboardPointer();
bool keyboardPointerActive();
// Keyboard mode with a mouse driver beside it.
bool keyboardPointerBesideMouse();

// Beside a mouse: the mouse's cell, 0-based, at the start of each polling
// pass, before keyboardPointerColumn. Where it has moved, the pointer goes
// with it.
void followMouse(int column, int row);
int keyboardPointerColumn();  // 0-based; starts a polling pass
int keyboardPointerRow();
// 0 left, 1 right; mouseDown: the mouse's own button, beside a mouse. A
// mouse button pressed away from the pointer first takes it there.
bool keyboardPointerButton(int which, bool mouseDown = false);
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
