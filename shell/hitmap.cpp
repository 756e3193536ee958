#include "shell/hitmap.h"
#include "editors/comport.h"
#include "editors/gametype.h"
#include "editors/hexenclass.h"
#include "editors/ipx.h"
#include "editors/levelchoice.h"
#include "editors/mapnumber.h"
#include "editors/modem.h"
#include "editors/networkdevice.h"
#include "launch/outside.h"
#include "platform/mouse.h"
#include "screens/about.h"
#include "screens/parameters.h"
#include "screens/phonebook.h"
#include "screens/pwads.h"
#include "screens/savegames.h"
#include "shell/launchbuttons.h"
#include "shell/miscpage.h"

namespace zolt {

namespace {
constexpr Buttons L = Buttons::left;
constexpr Buttons R = Buttons::right;
constexpr Buttons E = Buttons::either;
constexpr Pause none = {false, 0};
constexpr Pause delay = {true, 0};
constexpr Pause ms(unsigned short milliseconds) { return Pause{false, milliseconds}; }

constexpr RegionPart loadSavegameParts[] = {{42, 59, box(Option::loadGame), true, none},
                                            {60, 62, value(Option::loadGame), false, none}};
constexpr RegionPart turboParts[] = {{65, 74, box(Option::turbo), true, ms(300)},
                                     {75, 78, value(Option::turbo), true, none}};
constexpr RegionPart playersParts[] = {{41, 79, editPlayers, false, none}};
constexpr RegionPart gameTypeParts[] = {{2, 39, stepGameType, false, none}};
constexpr RegionPart enableParts[] = {{42, 61, box(Option::parameters), false, none},
                                      {65, 78, box(Option::pwads), false, none}};
constexpr RegionPart vfxParts[] = {{42, 51, box(Option::vfx), false, none},
                                   {52, 62, value(Option::vfx), false, none}};

template <int Count>
constexpr HitRegion withParts(HitRegion region, const RegionPart (&parts)[Count]) {
    region.parts = parts;
    region.partCount = Count;
    return region;
}
}  // namespace

// Regions 1 and 2 are tested with one button each; the others only while a
// button is down, with either one. The digit rows find their digit by mouseCol.
constexpr HitRegion hitMap[] = {
    // row cols    button page only           action                     hide   pause         leaves
    withParts({15, 42, 62, L, 1, Only::always, nullptr,            false, delay,        false}, loadSavegameParts),  //  1
    {15, 42, 62, R, 1, Only::always,  openSavegameScreen,        false, none,         false},  //  2 savegame screen
    {18, 65, 78, E, 0, Only::always,  switchMiscPage,            false, ms(500),      false},  //  3 page button
    {15, 42, 52, E, 2, Only::always,  box(Option::record),       true,  ms(300),      false},  //  4 record box
    {15, 53, 61, E, 2, Only::always,  value(Option::record),     true,  ms(300),      false},  //  5 record name
    {15, 65, 68, E, 2, Only::always,  box(Option::maxDemo),      true,  ms(300),      false},  //  6 demo size box
    {15, 73, 79, E, 2, Only::always,  value(Option::maxDemo),    true,  ms(300),      false},  //  7 demo size
    withParts({15, 65, 78, E, 1, Only::always, nullptr,            false, none,         false}, turboParts),  //  8
    {4, 2, 39, E, 0, Only::always,    stepNetworkDevice,         true,  ms(500),      false},  //  9 networking device
    withParts({7, 31, 80, E, 0, Only::ipx,     nullptr,            false, delay,        false}, playersParts),  // 10
    {10, 2, 39, E, 0, Only::classes,  stepHexenClass,            true,  delay,        false},  // 11 class
    {8, 22, 80, E, 0, Only::episodes, chooseEpisode,             false, delay,        false},  // 12 episode
    {10, 28, 80, E, 0, Only::episodes, chooseFirstMissions,      false, delay,        false},  // 13 mission 1-4
    {11, 25, 80, E, 0, Only::episodes, chooseLaterMissions,      false, delay,        false},  // 14 mission 5-9
    {10, 3, 16, E, 0, Only::maps,     editMapNumber,             false, delay,        false},  // 15 map entry
    {8, 3, 27, E, 0, Only::maps,      editMapNumber,             false, delay,        false},  // 16 map entry
    {10, 18, 20, E, 0, Only::maps,    mapStepDown,               false, none,         false},  // 17 map down
    {10, 22, 24, E, 0, Only::maps,    mapStepUp,                 false, none,         false},  // 18 map up
    {8, 29, 31, E, 0, Only::maps,     mapStepDown,               false, none,         false},  // 19 map down
    {8, 33, 35, E, 0, Only::maps,     mapStepUp,                 false, none,         false},  // 20 map up
    {13, 25, 80, E, 0, Only::always,  chooseSkill,               false, delay,        false},  // 21 skill
    withParts({15, 2, 80, E, 0, Only::always,  nullptr,            true,  ms(500),      false}, gameTypeParts),  // 22
    {6, 41, 79, E, 0, Only::ipx,      editIpxPort,               false, delay,        false},  // 23 IPX port
    {14, 42, 56, E, 1, Only::always,  box(Option::noMonsters),   true,  ms(500),      false},  // 24 no monsters
    {16, 42, 51, E, 1, Only::always,  box(Option::timer),        true,  ms(500),      false},  // 25 timer box
    {16, 52, 54, E, 1, Only::always,  value(Option::timer),      true,  ms(500),      false},  // 26 timer value
    {16, 65, 72, E, 1, Only::always,  box(Option::fast),         true,  ms(500),      false},  // 27 fast
    {6, 68, 80, E, 0, Only::notIpx,   chooseComPort,             false, delay,        false},  // 28 COM port
    {7, 41, 79, E, 0, Only::modem,    stepConnectMethod,         true,  {true, 300},  false},  // 29 connect method
    {8, 41, 79, E, 0, Only::modem,    stepDialMethod,            false, ms(200),      false},  // 30 dial method
    {9, 41, 79, E, 0, Only::modem,    editCallWaiting,           false, delay,        false},  // 31 call waiting
    {10, 41, 79, E, 0, Only::modem,   editCallNumber,            true,  delay,        false},  // 32 call number
    {14, 65, 75, E, 1, Only::always,  box(Option::respawn),      true,  ms(500),      false},  // 33 respawn
    withParts({14, 1, 80, E, 2, Only::always,  nullptr,            true,  ms(500),      false}, enableParts),  // 34
    withParts({18, 1, 80, E, 2, Only::always,  nullptr,            true,  ms(300),      false}, vfxParts),  // 35
    {17, 42, 51, E, 1, Only::always,  box(Option::noSfx),        true,  ms(300),      false},  // 36 no sfx
    {18, 42, 53, E, 1, Only::always,  box(Option::noMusic),      true,  ms(300),      false},  // 37 no music
    {16, 42, 50, E, 2, Only::always,  box(Option::play),         true,  ms(300),      false},  // 38 play box
    {16, 51, 59, E, 2, Only::always,  value(Option::play),       true,  ms(300),      false},  // 39 play name
    {16, 65, 76, E, 2, Only::always,  box(Option::noMouse),      true,  ms(300),      false},  // 40 no mouse
    {17, 42, 56, E, 2, Only::always,  box(Option::noJoystick),   true,  ms(300),      false},  // 41 no joystick
    {22, 3, 17, E, 0, Only::always,   startGameButton,           false, none,         false},  // 42 Start Game
    {24, 39, 51, E, 0, Only::always,  showAboutScreen,           false, ms(400),      false},  // 43 About Prog
    {22, 39, 51, E, 0, Only::always,  dosShellButton,            false, none,         false},  // 44 DosShell
    {24, 3, 17, E, 0, Only::always,   startSingleButton,         false, none,         false},  // 45 Start Single
    {22, 20, 36, E, 0, Only::always,  openPwadScreen,            false, none,         false},  // 46 Add PWADs
    {24, 20, 36, E, 0, Only::always,  openParametersScreen,      false, none,         false},  // 47 Add Parameters
    {22, 54, 65, E, 0, Only::always,  editModemConfig,           false, none,         false},  // 48 MODEM.CFG
    {24, 54, 65, E, 0, Only::always,  openPhonebook,             false, none,         false},  // 49 Phonebook
    {22, 69, 79, E, 0, Only::always,  nullptr,                   false, none,         true},  // 50 Quit
    {24, 69, 79, E, 0, Only::always,  idSetup,                   false, none,         false},  // 51 ID Setup
};

constexpr int hitRegions = sizeof hitMap / sizeof hitMap[0];
static_assert(hitRegions == 51);

}  // namespace zolt
