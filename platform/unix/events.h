#pragma once
// Everything that arrives from the terminal, sorted as the PC would have it:
// the BIOS key buffer, the mouse driver's state, the Ctrl-Break flag.

#include "platform/unix/mousestate.h"

#include <deque>

namespace zolt {

struct TerminalEvents {
    std::deque<unsigned char> keys;
    MouseState mouse;
    bool breakPressed = false;
    // While the screen cannot be shown, input is dropped: Esc and the
    // interrupt key end the program, and only button releases still count.
    bool held = false;
    // Whether the terminal sends mouse reports: the mouse driver is there.
    bool mouseReports = true;
    bool paletteReplied = false;
    bool deviceReplied = false;
    int positionColumn = 0;  // of the last cursor position report; 0: none came
};

TerminalEvents& terminalEvents();

void startEvents(const char* terminalName, bool utf8);
// Whether a cursor position report is awaited (InputParser::expectPosition).
void expectPositionReport(bool expected);
// Waits up to `milliseconds` for input or a signal and takes in all that has
// come; 0 only takes what is there.
void takeInput(int milliseconds);
// The monotonic clock, in microseconds.
long long nowMicroseconds();
// Takes input until the clock reaches `deadline`, showing the screen.
void waitUntil(long long deadline);
// A poll of the mouse or keyboard: shows the screen and takes what has come;
// a loop that keeps polling with nothing changing sleeps until input comes,
// so that it costs nothing.
void pollInput();
// Waits until a key is in the buffer, leaving it there. Meanwhile nothing
// polls the mouse.
void sleepUntilKey();

}  // namespace zolt
