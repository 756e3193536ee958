#pragma once
// Everything that arrives from the terminal, sorted as the PC would have it:
// the BIOS key buffer, the mouse driver's state, the Ctrl-Break flag.

#include "platform/unix/mousestate.h"

#include <deque>

struct TerminalEvents {
    std::deque<unsigned char> keys;
    MouseState mouse;
    bool breakPressed = false;
    bool paletteReplied = false;
    bool deviceReplied = false;
};

TerminalEvents& terminalEvents();

void startEvents(const char* terminalName);
// Waits up to `milliseconds` for input or a signal and takes in all that has
// come; 0 only takes what is there.
void takeInput(int milliseconds);
// The monotonic clock, in microseconds.
long long nowMicroseconds();
// Takes input until the clock reaches `deadline`, showing the screen.
void waitUntil(long long deadline);
// A poll of the mouse or keyboard: shows the screen, takes what has come and,
// when nothing has, waits a little so that a polling loop costs nothing.
void pollInput();
