/*
 * Defines the run-time globals; the plain numbers and flags start as zero or false.
 */
#include "settings/state.h"

namespace zolt {

constinit Text<11> gameExe;
constinit Text<longestStartDirectory> startDir;
unsigned pwadNext;
int valueColor;
unsigned char clickDelay;
bool mousePresent;
bool keepConfigFile;

}  // namespace zolt
