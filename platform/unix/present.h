#pragma once
// Showing the video buffer on the terminal. presentScreen() (backend.h) is
// called at every wait and poll; these are the rest.

#include "platform/palette.h"
#include "platform/unix/looks.h"

void startScreen(ColorMode mode);
// The next presentScreen() asks the terminal's size and writes every cell.
void repaintScreen();
// The DAC the text colours are shown in; the backend's own.
DacEntry* dacTable();
// Shows the screen a last time, gives the terminal back and leaves the rows
// above the cursor on the normal screen, as the PC leaves them when a
// program ends.
void endScreen();
// Gives the terminal to another program: the normal screen, cleared, with
// the rows above the cursor as the screen holds them, the cursor shown,
// cooked mode and no mouse reports.
void handTerminalOver();
// Takes it back: raw mode and the alternate screen again, and the next
// presentScreen() writes every cell.
void takeTerminalBack();
