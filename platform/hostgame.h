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

// How the savegames of such a game's engine lie, where they are not the DOS
// game's files.
enum class SaveLayout : unsigned char {
    levelAt43,          // the episode at byte 43, the map at byte 44
    levelAfterWadList,  // the WADs' paths from byte 36 up to a 0 byte; then
                        // two bytes, the episode and the map
};

struct HostSaves {
    Text<63> before;  // slot n's file: the name up to the slot digit, with its folders
    Text<7> after;    // and after it
    SaveLayout layout;
};

// False where the game's own savegame files are the ones to read (on DOS always).
bool hostSaves(HostSaves& saves);

// The engine that plays such a game, by its name; false where none does (on
// DOS always).
bool hostEngineName(TextBase& name);
// The game goes on with the next installed engine that plays it, a choice
// kept for the game directory; false where there is no other.
bool chooseNextHostEngine();

// Whether the file of that directory and name is the IWAD such a game plays.
bool isHostIwad(const TextBase& directory, const TextBase& name);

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
