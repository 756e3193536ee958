#include "settings/state.h"

namespace zolt {

constinit Text<11> gameExe;
constinit Text<255> startDir;
unsigned pwadNext;
int valueColor;
unsigned char clickDelay;
bool mousePresent;
constinit Text<1> pickedDigit;
int maxPlayers;
bool keepConfigFile;

bool gameIs(const char* exe) { return gameExe == exe; }

int maxMap() {
    if (gameIs("DOOM2.EXE")) return doom2MapCount;
    if (gameIs("HEXEN.EXE")) return hexenMapCount;
    return 0;
}

}  // namespace zolt
