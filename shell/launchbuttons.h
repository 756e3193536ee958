#pragma once

namespace zolt {

// The main loop's actions for the buttons that start a program.

// The dial warning, the extra lines and the network start; then the mouse
// driver is reset and the pointer shown.
void startGameButton();
// The extra lines and the single start; then as Start Game.
void startSingleButton();
// The DOS shell, back to the directory the program started in.
void dosShellButton();

}  // namespace zolt
