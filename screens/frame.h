#pragma once
#include "platform/keyboardpointer.h"

namespace zolt {

// Pieces the full sub-screens share: the blue screen, boxes drawn with the
// box characters, centred headings, the refusing beep and the Esc test of
// their loops.

struct BoxLines {
    char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
    char separatorLeft, separator, separatorRight;
};

// ┌─┐ │ └─┘ ├─┤
constexpr BoxLines singleBox = {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xC4', '\xD9',
                                '\xC3', '\xC4', '\xB4'};
// ╔═╗ ║ ╚═╝ ╟─╢
constexpr BoxLines doubleBox = {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xCD', '\xBC',
                                '\xC7', '\xC4', '\xB6'};

// The whole screen blank on blue, then the title bar.
void drawSubScreen();
// A box from (left, top) to (right, bottom), its inside blank, in the
// current colours.
void drawBox(const BoxLines& lines, int left, int top, int right, int bottom);
// A separator row across the box from `left` to `right`.
void drawSeparator(const BoxLines& lines, int left, int right, int row);
// The text centred between the sides at `left` and `right`.
void writeCentred(int left, int right, int row, const char* text);

// A screen's refusal of a click: a tone of 100 Hz.
void beep(unsigned milliseconds);
// Waits until no mouse button is down. A screen opened by a click calls it
// before it takes clicks, so that the click that opened it does not also act
// on it (the pointer the reset has just centred may well be over a list).
void waitForButtonsUp();
// Reads one key when one is waiting; true when it was Esc.
bool escapePressed();

// What a full sub-screen does around what every one of them does: the main
// screen saved, the screen drawn, the mouse reset and shown, the buttons let
// go, then one pass after another with the mouse cell read, until a pass
// says to leave or Esc is pressed; then the main screen back in its colours
// (white on red).
struct SubScreen {
    // Draws the screen over the saved main screen, the pointer hidden;
    // false: the screen does not open, and the main screen comes back at once.
    bool (*draw)();
    void (*afterReset)();      // the pointer's confinement; nullptr: none
    unsigned short settle;     // ms before the buttons are waited for
    bool (*pass)();            // one pass of the loop; false: leave
    void (*leaving)();         // before the main screen comes back; nullptr: none
    void (*restored)();        // the main screen's values it changed; nullptr: none
    bool resetAfter;           // the mouse reset again before the pointer shows
    // The places a click acts on, where the keyboard pointer's Tab stops.
    ClickSpanLister spans = nullptr;
};

void runSubScreen(const SubScreen& screen);

}  // namespace zolt
