#pragma once

namespace zolt {

// The about screen: the version and notes in a frame, until the right button
// or Esc; then the main screen as it was.
void showAboutScreen();

}  // namespace zolt
