#pragma once
#include "platform/text.h"

namespace zolt {

// The switches of the two misc pages, one row each: the drawing of both
// pages, their default rules, the response file's switch lines and the
// clicks all read this one table.

// What a switch holds while it is on: its parameter, checkMark or "YES";
// while it is off: nothing, a blank or "NO".
enum class SwitchKind : unsigned char { parameter, check, yesNo };

// What the partner's state does to switching this one on.
enum class PartnerRule : unsigned char {
    none,
    notWhilePartnerOn,
    onlyWhilePartnerOn,  // and it goes off when the partner goes off
};

// How the value beside a box belongs to it.
enum class ValueLink : unsigned char {
    separate,  // each is clicked on its own
    linked,    // a box whose value is missing does not stay on; entering a value switches it on
};

// In the order of the response file's lines.
enum class Option : unsigned char {
    noMonsters,
    respawn,
    loadGame,
    turbo,
    timer,
    fast,
    noMusic,
    noSfx,
    noMouse,
    noJoystick,
    record,
    play,
    maxDemo,
    vfx,
    parameters,
    pwads,
};

struct MiscOption {
    Option option;
    unsigned char page;
    unsigned char column, row;  // the box; the label starts three columns right of it
    // Keeps its trailing blanks: they erase the other page's label and value.
    const char* label;
    SwitchKind kind;
    TextBase* setting;
    // A parameter switch's parameter; for any switch the response line
    // written while it is on, before its value. nullptr: no line.
    const char* parameter;
    PartnerRule partnerRule;
    Option partner;
    TextBase* value;  // nullptr: none
    ValueLink link;
    // The value counts as missing while it is "0", and an empty one becomes
    // "0"; otherwise it is missing while empty.
    bool zeroIsMissing;
};

extern const MiscOption miscOptions[];
extern const int miscOptionCount;

const MiscOption& miscOption(Option option);
bool optionIsOn(const MiscOption& option);
bool valueMissing(const MiscOption& option);

}  // namespace zolt
