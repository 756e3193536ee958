#pragma once

namespace zolt {

// The main screen's dispatcher: polls the mouse without pause, runs the
// action of every hit region that a pressed button matches, and returns when
// the user quits with Esc or the Quit button.
void runMainLoop();

}  // namespace zolt
