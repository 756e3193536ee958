#include "shell/hitmap.h"
#include "screens/about.h"
#include "screens/parameters.h"
#include "screens/phonebook.h"
#include "screens/pwads.h"
#include "screens/savegames.h"
#include "shell/miscpage.h"

namespace {
constexpr Buttons L = Buttons::left;
constexpr Buttons R = Buttons::right;
constexpr Buttons E = Buttons::either;
constexpr Pause none = {false, 0};
constexpr Pause delay = {true, 0};
constexpr Pause ms(unsigned short milliseconds) { return Pause{false, milliseconds}; }
}  // namespace

// Regions 1 and 2 are tested with one button each; 3 to 54 only while a
// button is down, with either one.
constexpr HitRegion hitMap[] = {
    // row cols    button page only           action          hide   pause         leaves
    {15, 42, 62, L, 1, Only::always,  nullptr,        false, delay,        false},  //  1 load savegame / number
    {15, 42, 62, R, 1, Only::always,  openSavegameScreen, false, none,     false},  //  2 savegame screen
    {18, 65, 78, E, 0, Only::always,  switchMiscPage, false, ms(500),      false},  //  3 page button
    {15, 42, 52, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  //  4 record box
    {15, 53, 61, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  //  5 record name
    {15, 65, 68, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  //  6 demo size box
    {15, 73, 79, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  //  7 demo size
    {15, 65, 78, E, 1, Only::always,  nullptr,        false, none,         false},  //  8 turbo box / value
    {4, 2, 39, E, 0, Only::always,    nullptr,        true,  ms(500),      false},  //  9 networking device
    {7, 31, 80, E, 0, Only::ipx,      nullptr,        false, delay,        false},  // 10 players
    {10, 2, 39, E, 0, Only::hexen,    nullptr,        true,  delay,        false},  // 11 class
    {8, 22, 80, E, 0, Only::heretic,  nullptr,        false, delay,        false},  // 12 episode
    {8, 22, 80, E, 0, Only::doom,     nullptr,        false, delay,        false},  // 13 episode
    {10, 28, 80, E, 0, Only::doom,    nullptr,        false, delay,        false},  // 14 mission 1-4
    {11, 25, 80, E, 0, Only::doom,    nullptr,        false, delay,        false},  // 15 mission 5-9
    {10, 28, 80, E, 0, Only::heretic, nullptr,        false, delay,        false},  // 16 mission 1-4
    {11, 25, 80, E, 0, Only::heretic, nullptr,        false, delay,        false},  // 17 mission 5-9
    {10, 3, 16, E, 0, Only::doom2,    nullptr,        false, delay,        false},  // 18 map entry
    {8, 3, 27, E, 0, Only::hexen,     nullptr,        false, delay,        false},  // 19 map entry
    {10, 18, 20, E, 0, Only::doom2,   nullptr,        false, none,         false},  // 20 map down
    {10, 22, 24, E, 0, Only::doom2,   nullptr,        false, none,         false},  // 21 map up
    {8, 29, 31, E, 0, Only::hexen,    nullptr,        false, none,         false},  // 22 map down
    {8, 33, 35, E, 0, Only::hexen,    nullptr,        false, none,         false},  // 23 map up
    {13, 25, 80, E, 0, Only::always,  nullptr,        false, delay,        false},  // 24 skill
    {15, 2, 80, E, 0, Only::always,   nullptr,        true,  ms(500),      false},  // 25 game type
    {6, 41, 79, E, 0, Only::ipx,      nullptr,        false, delay,        false},  // 26 IPX port
    {14, 42, 56, E, 1, Only::always,  nullptr,        true,  ms(500),      false},  // 27 no monsters
    {16, 42, 51, E, 1, Only::always,  nullptr,        true,  ms(500),      false},  // 28 timer box
    {16, 52, 54, E, 1, Only::always,  nullptr,        true,  ms(500),      false},  // 29 timer value
    {16, 65, 72, E, 1, Only::always,  nullptr,        true,  ms(500),      false},  // 30 fast
    {6, 68, 80, E, 0, Only::notIpx,   nullptr,        false, delay,        false},  // 31 COM port
    {7, 41, 79, E, 0, Only::modem,    nullptr,        true,  {true, 300},  false},  // 32 connect method
    {8, 41, 79, E, 0, Only::modem,    nullptr,        false, ms(200),      false},  // 33 dial method
    {9, 41, 79, E, 0, Only::modem,    nullptr,        false, delay,        false},  // 34 call waiting
    {10, 41, 79, E, 0, Only::modem,   nullptr,        true,  delay,        false},  // 35 call number
    {14, 65, 75, E, 1, Only::always,  nullptr,        true,  ms(500),      false},  // 36 respawn
    {14, 1, 80, E, 2, Only::always,   nullptr,        true,  ms(500),      false},  // 37 parameters / PWADs
    {18, 1, 80, E, 2, Only::always,   nullptr,        true,  ms(300),      false},  // 38 VFX-1
    {17, 42, 51, E, 1, Only::always,  nullptr,        true,  ms(300),      false},  // 39 no sfx
    {18, 42, 53, E, 1, Only::always,  nullptr,        true,  ms(300),      false},  // 40 no music
    {16, 42, 50, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  // 41 play box
    {16, 51, 59, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  // 42 play name
    {16, 65, 76, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  // 43 no mouse
    {17, 42, 56, E, 2, Only::always,  nullptr,        true,  ms(300),      false},  // 44 no joystick
    {22, 3, 17, E, 0, Only::always,   nullptr,        false, none,         false},  // 45 Start Game
    {24, 39, 51, E, 0, Only::always,  showAboutScreen, false, ms(400),     false},  // 46 About Prog
    {22, 39, 51, E, 0, Only::always,  nullptr,        false, none,         false},  // 47 DosShell
    {24, 3, 17, E, 0, Only::always,   nullptr,        false, none,         false},  // 48 Start Single
    {22, 20, 36, E, 0, Only::always,  openPwadScreen, false, none,         false},  // 49 Add PWADs
    {24, 20, 36, E, 0, Only::always,  openParametersScreen, false, none,   false},  // 50 Add Parameters
    {22, 54, 65, E, 0, Only::always,  nullptr,        false, none,         false},  // 51 MODEM.CFG
    {24, 54, 65, E, 0, Only::always,  openPhonebook,  false, none,         false},  // 52 Phonebook
    {22, 69, 79, E, 0, Only::always,  nullptr,        false, none,         true},   // 53 Quit
    {24, 69, 79, E, 0, Only::always,  nullptr,        false, none,         false},  // 54 ID Setup
};

constexpr int hitRegions = sizeof hitMap / sizeof hitMap[0];
static_assert(hitRegions == 54);
