#pragma once
#include "platform/dirsearch.h"
#include "platform/text.h"

namespace zolt {

// The one record of all user settings, kept in ZOLT.CFG between runs. Almost
// every field holds the text the game's command line needs: parameter
// switches hold their parameter or nothing, check flags hold checkMark or a
// blank, enable switches hold "YES" or "NO".

constexpr char checkMark = static_cast<char>(0xFB);
constexpr char checkMarkText[] = {checkMark, '\0'};
constexpr int pwadSlots = 10;
constexpr int customParameters = 5;
// A slot's file name: an 8.3 name with room for one more in the DOS program,
// a whole Unix name elsewhere.
constexpr int longestPwadName = longestEntryName < 255 ? longestEntryName + 1 : 255;

struct Settings {
    Text<11> networkDevice;
    Text<1> players;
    Text<1> episode;
    Text<1> mission;
    Text<2> mapNumber;
    Text<11> hexenClass;
    Text<1> skill;
    Text<21> gameType;
    Text<1> comPort;
    Text<6> modemConnect;
    Text<5> callWaitingSeq;
    Text<17> callNumber;
    Text<1> dialMethod;
    Text<5> ipxPort;
    Text<11> noMonsters;
    Text<11> respawn;
    Text<11> loadGame;
    Text<1> savegameNumber;
    Text<6> turbo;
    Text<3> turboValue;
    Text<6> timer;
    Text<3> timerValue;
    Text<5> fast;
    Text<3> pwadsEnabled;
    Text<255> pwadDir[pwadSlots];  // slot n at index n - 1
    Text<longestPwadName> pwadName[pwadSlots];
    // A PWAD line of ZOLT.CFG whose path this host cannot hold as a slot (a
    // name longer than its names, a directory too deep): pwadDir keeps the
    // line whole, so that it is written back as it was read; pwadName shows
    // the name cut, and the game does not get it.
    bool pwadAsRead[pwadSlots] = {};
    Text<3> paramsEnabled;
    Text<1> paramFlag[customParameters];  // parameter n at index n - 1
    Text<47> paramText[customParameters];
    Text<8> noMusic;
    Text<6> noSfx;
    Text<8> noMouse;
    Text<6> noJoy;
    Text<1> recordFlag;
    Text<8> recordName;
    Text<1> playFlag;
    Text<8> playName;
    Text<1> maxDemoFlag;
    Text<5> maxDemoSize;
    Text<1> vfxFlag;
    Text<17> vfxParams;
    signed char miscPage = 0;
};

extern Settings settings;

// Every text empty and miscPage 0, as at program start.
void clearSettings();

// A check flag is on only when it holds checkMark.
bool isChecked(const TextBase& flag);

}  // namespace zolt
