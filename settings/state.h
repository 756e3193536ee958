#pragma once
#include "platform/text.h"

namespace zolt {

// Run-time state shared by the whole program and never saved.

extern Text<11> gameExe;     // the detected game, fixed for the run
extern Text<255> startDir;   // the current directory at start
extern unsigned pwadNext;    // the next free PWAD slot, 1-11
extern int valueColor;       // colour of values and typed input
extern unsigned char clickDelay;  // ms after most selector clicks
extern bool mousePresent;
extern Text<1> pickedDigit;  // the digit a click on a digit row chose
extern int maxPlayers;       // 4, or 8 for HEXEN.EXE
// ZOLT.CFG is there but could not be read: the end leaves it as it is
// instead of putting the defaults in its place.
extern bool keepConfigFile;

bool gameIs(const char* exe);
// The number of maps the game's map table names: 32 for DOOM2.EXE, 31 for
// HEXEN.EXE, 0 for the games that choose episode and mission instead.
constexpr int doom2MapCount = 32;
constexpr int hexenMapCount = 31;
int maxMap();

}  // namespace zolt
