#pragma once
// Showing the video buffer on the terminal. presentScreen() (backend.h) is
// called at every wait and poll; these are the rest.

#include "platform/palette.h"
#include "platform/unix/abilities.h"
#include "platform/unix/looks.h"

namespace zolt {

void startScreen(ColorMode mode, const TerminalAbilities& abilities);
ColorMode screenColorMode();
// The next presentScreen() asks the terminal's size and writes every cell.
void repaintScreen();
// Whether the steps of a fade are being shown (palette.cpp): the updates
// between them need not give blanks their foreground.
bool fadeUnderWay();
// All the bytes the screen has written so far.
long long screenBytesWritten();
// The DAC the text colours are shown in; the backend's own.
DacEntry* dacTable();
// Shows the screen a last time, gives the terminal back and leaves the rows
// above the cursor, and the cursor's own row when something stands left of
// it, on the normal screen, as the PC leaves them when a program ends.
void endScreen();
// Esc or the interrupt key while the terminal is too small for the screen:
// the program ends at once, with its orderly end once it has named one.
[[noreturn]] void endWhileHidden(bool interrupt);
// SIGHUP or SIGTERM: the program ends as by Esc, without its closing
// screen, with the settings saved once they are read, and with the exit code
// 128 + `number`. Nothing is left on the normal screen. Once the end is under
// way, a further request changes nothing.
void endOnSignal(int number);
// Gives the terminal to another program: the normal screen, cleared, with
// the rows above the cursor as the screen holds them, the cursor shown,
// cooked mode and no mouse reports.
void handTerminalOver();
// Takes it back: raw mode and the alternate screen again, and the next
// presentScreen() writes every cell.
void takeTerminalBack();

}  // namespace zolt
