#pragma once

namespace zolt {

// The PWAD screen: the subdirectories and .WAD files of any directory on the
// left, the ten PWAD slots on the right. A click on a directory enters it, on
// a file takes it into the next free slot, on a slot empties it. On leaving,
// the start directory is current again.
void openPwadScreen();

}  // namespace zolt
