#pragma once

namespace zolt {

// The colour text screen at B800h, which shows the portable screen buffer.

// Takes over the screen as it is: its cells and the BIOS cursor become the
// buffer's, and attribute bit 7 means blinking.
void startScreen();
// After another program has had the display: what it left there is what is
// shown now, so the next presentScreen writes every cell that differs.
void screenTakenBack();

}  // namespace zolt
