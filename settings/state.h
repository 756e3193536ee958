#pragma once
#include "platform/dos.h"
#include "platform/text.h"

namespace zolt {

// Run-time state shared by the whole program and never saved.

extern Text<11> gameExe;     // the detected game, fixed for the run
extern Text<longestStartDirectory> startDir;  // the current directory at start
extern unsigned pwadNext;    // the next free PWAD slot, 1-11
extern int valueColor;       // colour of values and typed input
extern unsigned char clickDelay;  // ms after most selector clicks
extern bool mousePresent;
// ZOLT.CFG is there but could not be read: the end leaves it as it is
// instead of putting the defaults in its place.
extern bool keepConfigFile;

}  // namespace zolt
