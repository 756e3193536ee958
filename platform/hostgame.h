#pragma once
#include "platform/games.h"
#include "platform/text.h"

namespace zolt {

// Where the game directory holds none of the DOS games, a Unix system may
// have one of its own: an IWAD and an engine (a source port) that plays it.
// The backend finds it and afterwards starts the engine where the game, a
// network driver or SETUP.EXE is asked for and not there. DOS has none.
struct HostGame {
    const GameRow* game = nullptr;  // the DOS game it plays as; nullptr where no IWAD is known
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

// What a network start asks for beyond the response file, where an engine
// plays it in place of a DOS driver: the modem's call number then holds the
// other machine's address. The DOS drivers read only the response file.
struct NetworkCall {
    Text<11> device;     // networkDevice
    Text<6> connect;     // modemConnect: "DIAL", "ANSWER" or empty
    Text<17> number;     // callNumber
    Text<5> port;        // ipxPort
    Text<1> comPort;     // comPort
};
extern NetworkCall networkCall;

// Set once the start-up plays such a game: the engine then stands in for
// the programs that are not there, and its IWAD names the levels.
extern bool hostGamePlays;

}  // namespace zolt
