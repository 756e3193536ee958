#pragma once
#include "platform/keyboardpointer.h"

namespace zolt {

// The places the keyboard pointer stops at on the screen now shown, and the
// stop each of its keys goes to. Cells are 0-based.

// A stop: the first shown cell of a click span, or on a digit row (a span
// that shows two digits or more, each on its own) each digit. mark: the
// digit it shows there, pageMark on the page button, else 0.
constexpr char pageMark = 1;
struct Stop {
    unsigned char column, row, span;
    char mark;
    int cell() const { return row * screenColumns + column; }
    char digit() const { return mark >= '0' && mark <= '9' ? mark : 0; }
};

// Whether a character shows something: not a blank, nor a line, block or
// shade of a frame or a shadow.
bool showsContent(unsigned char character);

// The window the pointer is kept in; a stop outside it does not count.
struct PointerWindow {
    int minColumn, minRow, maxColumn, maxRow;
    bool holds(int column, int row) const {
        return column >= minColumn && column <= maxColumn && row >= minRow && row <= maxRow;
    }
};

constexpr int maximumSpans = 96;
// The main screen has about 60 (HERETIC's digit rows 24 of them).
constexpr int maximumStops = 80;

// A screen's stops are looked at anew for each key: they change with what
// it shows. Kept on the stack, as the DOS program's data segment is nearly
// full; small enough for a frame of its 8 KB stack.
struct Stops {
    Stop stop[maximumStops];
    int count;
};

// Lists the stops of the lister's spans inside the window, in the lister's
// order.
void listStops(ClickSpanLister lister, const PointerWindow& window, Stops& stops);

enum class Toward : unsigned char { up, down, left, right };

// Each answers the index of the stop, -1 where the screen has none.
// The next stop after the cell in reading order (direction 1) or before it
// (-1), coming round at the end.
int stopInReadingOrder(const Stops& stops, int cell, int direction);
int firstStop(const Stops& stops);
int lastStop(const Stops& stops);
// The nearest stop that way: up and down the nearest by rows, a column
// counting a quarter of a row; left and right the nearest on the same row,
// else the nearest within 45 degrees. Where the edge comes first, the search
// goes on from the other edge, as Tab comes round at the end.
int stopToward(const Stops& stops, int column, int row, Toward way);
// The nearest stop to the cell, for a pointer left on a blank.
int nearestStop(const Stops& stops, int column, int row);
// On a digit row: the stop of the same row, or of a digit row right below
// or above it, that shows the digit.
int digitStop(const Stops& stops, int at, char digit);
// The stop of the page button.
int pageStop(const Stops& stops);
// The stop at the cell.
int stopAt(const Stops& stops, int column, int row);

}  // namespace zolt
