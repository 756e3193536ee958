#include "settings/state.h"
#include "platform/mouse.h"

constinit Text<11> gameExe;
constinit Text<255> startDir;
unsigned pwadNext;
int valueColor;
unsigned char clickDelay;
bool mousePresent;
unsigned char mouseCol, mouseRow;
constinit Text<1> pickedDigit;
int maxPlayers;
bool keepConfigFile;

bool gameIs(const char* exe) { return gameExe == exe; }

int maxMap() {
    if (gameIs("DOOM2.EXE")) return doom2MapCount;
    if (gameIs("HEXEN.EXE")) return hexenMapCount;
    return 0;
}

void readMouseCell() {
    mouseCol = static_cast<unsigned char>(pointerColumn() + 1);
    mouseRow = static_cast<unsigned char>(pointerRow() + 1);
}
