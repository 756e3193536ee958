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
