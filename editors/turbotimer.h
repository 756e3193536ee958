#pragma once

namespace zolt {

// Turbo and timer, page 1: each a switch with a value that counts as missing
// while it is "0".
void turboBoxClick();
void turboValueClick();
void timerBoxClick();
void timerValueClick();

}  // namespace zolt
