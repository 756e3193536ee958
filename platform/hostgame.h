#pragma once
#include "platform/text.h"

namespace zolt {

// Where the game directory holds none of the DOS games, a Unix system may
// have one of its own: an IWAD and an engine (a source port) that plays it.
// The backend finds it and afterwards starts the engine where the game, a
// network driver or SETUP.EXE is asked for and not there. DOS has none.
struct HostGame {
    Text<11> exe;         // the DOS game it plays as: "DOOM2.EXE"
    Text<53> shown;       // the IWAD and its engine, for the status screen
    bool playable;        // an engine for it is there
    Text<71> problem;     // else why not, in two lines
    Text<80> problemMore;
};

// False when there is no such game (on DOS always).
bool findHostGame(HostGame& game);
// Whether the host names files as Unix does (case kept, "/" between
// directories): what is typed for the game is then taken as typed.
bool hostNamesAreUnix();

// Set once the start-up plays such a game: the engine then stands in for
// the programs that are not there, and its IWAD names the levels.
extern bool hostGamePlays;

}  // namespace zolt
