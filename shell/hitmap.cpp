#include "shell/hitmap.h"
#include "editors/comport.h"
#include "editors/gametype.h"
#include "editors/hexenclass.h"
#include "editors/ipx.h"
#include "editors/levelchoice.h"
#include "editors/mapnumber.h"
#include "editors/modem.h"
#include "editors/networkdevice.h"
#include "editors/networkpanel.h"
#include "launch/outside.h"
#include "platform/mouse.h"
#include "screens/about.h"
#include "screens/parameters.h"
#include "screens/phonebook.h"
#include "screens/pwads.h"
#include "screens/savegames.h"
#include "settings/games.h"
#include "shell/launchbuttons.h"
#include "shell/miscpage.h"

namespace zolt {

namespace {
// Only the first two rows have their button read, so L and R work there; E in the later rows
// records that either button will do.
constexpr Buttons L = Buttons::left;
constexpr Buttons R = Buttons::right;
constexpr Buttons E = Buttons::either;
constexpr Pause none = {false, 0};
// Waits for clickDelay as it stands when the click is handled, not for a number fixed in the
// table.
constexpr Pause delay = {true, 0};
// Region 32 writes {true, 300} by hand because it needs both waits.
constexpr Pause ms(unsigned short milliseconds) { return Pause{false, milliseconds}; }

// A part of a shared region over an option's box or value, where its row
// places them.
constexpr RegionPart boxPart(Option option, bool hide, Pause pause) {
    const MiscOption& row = miscOption(option);
    return {static_cast<unsigned char>(boxFirstColumn(row)),
            static_cast<unsigned char>(boxLastColumn(row)), box(option), hide, pause};
}

constexpr RegionPart valuePart(Option option, bool hide, Pause pause) {
    const MiscOption& row = miscOption(option);
    return {static_cast<unsigned char>(valueFirstColumn(row)),
            static_cast<unsigned char>(valueLastColumn(row)), value(option), hide, pause};
}

// A network panel field's region, over the columns its row gives.
constexpr HitRegion panelRegion(const NetworkField& field, Only only, Action action, bool hide,
                                Pause pause) {
    return {field.row, field.clickFirst, field.clickLast, E, 0, only, action, hide, pause, false};
}

constexpr RegionPart loadSavegameParts[] = {boxPart(Option::loadGame, true, none),
                                            valuePart(Option::loadGame, false, none)};
constexpr RegionPart turboParts[] = {boxPart(Option::turbo, true, ms(300)),
                                     valuePart(Option::turbo, true, none)};
constexpr RegionPart playersParts[] = {
    {networkPanelFirstColumn, networkPanelLastColumn, editPlayers, false, none}};
constexpr RegionPart gameTypeParts[] = {{2, 39, stepGameType, false, none}};
constexpr RegionPart enableParts[] = {boxPart(Option::parameters, false, none),
                                      boxPart(Option::pwads, false, none)};
constexpr RegionPart vfxParts[] = {boxPart(Option::vfx, false, none),
                                   valuePart(Option::vfx, false, none)};

template <int Count>
constexpr HitRegion withParts(HitRegion region, const RegionPart (&parts)[Count]) {
    region.parts = parts;
    region.partCount = Count;
    return region;
}

// The regions before the options' own: the first two are tested with one
// button each, the others only while a button is down, with either one. The
// page button comes before every option, so that the options after it in the
// same pass see the page it turned to. The digit rows find their digit by
// mouseCol.
constexpr HitRegion firstRegions[] = {
    // row cols    button page only           action                     hide   pause         leaves
    withParts({15, 42, 62, L, 1, Only::always, nullptr,            false, delay,        false}, loadSavegameParts),  // Load Savegame
    {15, 42, 62, R, 1, Only::always,  openSavegameScreen,        false, none,         false},  // savegame screen
    {18, 65, 78, E, 0, Only::always,  switchMiscPage,            false, ms(500),      false},  // page button
};

// After the options' own regions, which all lie on the misc rows: the game
// type's region reaches over row 15 and comes after them. The map panels'
// regions, built from the game rows, come between these and lastRegions.
constexpr HitRegion laterRegions[] = {
    withParts({15, 65, 78, E, 1, Only::always, nullptr,            false, none,         false}, turboParts),  // Turbo
    {4, 2, 39, E, 0, Only::always,    stepNetworkDevice,         true,  ms(500),      false},  // networking device
    withParts(panelRegion(networkField::players, Only::ipx, nullptr, false, delay), playersParts),
    {10, 2, 39, E, 0, Only::classes,  stepHexenClass,            true,  delay,        false},  // class
    {8, 22, 80, E, 0, Only::episodes, chooseEpisode,             false, delay,        false},  // episode
    {10, 28, 80, E, 0, Only::episodes, chooseFirstMissions,      false, delay,        false},  // mission 1-4
    {11, 25, 80, E, 0, Only::episodes, chooseLaterMissions,      false, delay,        false},  // mission 5-9
};

constexpr HitRegion lastRegions[] = {
    {13, 25, 80, E, 0, Only::always,  chooseSkill,               false, delay,        false},  // skill
    withParts({15, 2, 80, E, 0, Only::always,  nullptr,            true,  ms(500),      false}, gameTypeParts),  // game type
    panelRegion(networkField::ipxPort,       Only::ipx,    editIpxPort,       false, delay),
    panelRegion(networkField::comPort,       Only::notIpx, chooseComPort,     false, delay),
    panelRegion(networkField::connectMethod, Only::modem,  stepConnectMethod, true,  {true, 300}),
    panelRegion(networkField::dialMethod,    Only::modem,  stepDialMethod,    false, ms(200)),
    panelRegion(networkField::callWaiting,   Only::modem,  editCallWaiting,   false, delay),
    panelRegion(networkField::callNumber,    Only::modem,  editCallNumber,    true,  delay),
    withParts({14, 1, 80, E, 2, Only::always,  nullptr,            true,  ms(500),      false}, enableParts),  // Load Parameters, Load PWADs
    withParts({18, 1, 80, E, 2, Only::always,  nullptr,            true,  ms(300),      false}, vfxParts),  // VFX-1
    {22, 3, 17, E, 0, Only::always,   startGameButton,           false, none,         false},  // Start Game
    {24, 39, 51, E, 0, Only::always,  showAboutScreen,           false, ms(400),      false},  // About Prog
    {22, 39, 51, E, 0, Only::always,  dosShellButton,            false, none,         false},  // DosShell
    {24, 3, 17, E, 0, Only::always,   startSingleButton,         false, none,         false},  // Start Single
    {22, 20, 36, E, 0, Only::always,  openPwadScreen,            false, none,         false},  // Add PWADs
    {24, 20, 36, E, 0, Only::always,  openParametersScreen,      false, none,         false},  // Add Parameters
    {22, 54, 65, E, 0, Only::always,  editModemConfig,           false, none,         false},  // MODEM.CFG
    {24, 54, 65, E, 0, Only::always,  openPhonebook,             false, none,         false},  // Phonebook
    {22, 69, 79, E, 0, Only::always,  nullptr,                   false, none,         true},  // Quit
    {24, 69, 79, E, 0, Only::always,  idSetup,                   false, none,         false},  // ID Setup
};

// A map panel takes its clicks on the row of its number, and the map
// condition gives a row's regions to the game whose number stands there: one
// set of regions for each row, from the first game whose number is on it.
constexpr int mapRegionsPerPanel = 3;

constexpr bool firstMapPanelOnItsRow(int at) {
    if (gameRows[at].mapCount == 0) return false;
    for (int before = 0; before < at; ++before)
        if (gameRows[before].mapCount != 0 && gameRows[before].map.row == gameRows[at].map.row)
            return false;
    return true;
}

constexpr bool mapPanelsOfOneRowAlike() {
    for (const GameRow& one : gameRows)
        for (const GameRow& other : gameRows)
            if (one.mapCount != 0 && other.mapCount != 0 && one.map.row == other.map.row &&
                (one.map.column != other.map.column || one.map.downColumn != other.map.downColumn ||
                 one.map.upColumn != other.map.upColumn))
                return false;
    return true;
}
static_assert(mapPanelsOfOneRowAlike(), "games whose map number shares a row share its regions");

constexpr int mapPanelRows() {
    int count = 0;
    for (int at = 0; at < gameCount; ++at)
        if (firstMapPanelOnItsRow(at)) ++count;
    return count;
}

constexpr HitRegion mapRegion(const MapPanel& map, unsigned char first, unsigned char last,
                              Action action, Pause pause) {
    return {map.row, first, last, E, 0, Only::maps, action, false, pause, false};
}

constexpr HitRegion ownRegion(const MiscOption& row, OptionPart part) {
    bool box = part == OptionPart::box;
    return {row.row,
            static_cast<unsigned char>(box ? boxFirstColumn(row) : valueFirstColumn(row)),
            static_cast<unsigned char>(box ? boxLastColumn(row) : valueLastColumn(row)),
            E,
            row.page,
            Only::always,
            Action(row.option, part),
            row.hideOnClick,
            row.clickPause,
            false};
}

constexpr int ownRegionCount() {
    int count = 0;
    for (const MiscOption& row : miscOptions)
        if (row.regions == ClickRegions::own) count += row.value != nullptr ? 2 : 1;
    return count;
}

template <int Count>
constexpr int countOf(const HitRegion (&)[Count]) {
    return Count;
}

constexpr int regionCount = countOf(firstRegions) + ownRegionCount() + countOf(laterRegions) +
                            mapRegionsPerPanel * mapPanelRows() + countOf(lastRegions);

struct RegionTable {
    HitRegion regions[regionCount];
};

constexpr RegionTable buildHitMap() {
    RegionTable table{};
    int at = 0;
    for (const HitRegion& region : firstRegions) table.regions[at++] = region;
    for (const MiscOption& row : miscOptions) {
        if (row.regions != ClickRegions::own) continue;
        table.regions[at++] = ownRegion(row, OptionPart::box);
        if (row.value != nullptr) table.regions[at++] = ownRegion(row, OptionPart::value);
    }
    for (const HitRegion& region : laterRegions) table.regions[at++] = region;
    for (int game = 0; game < gameCount; ++game) {
        if (!firstMapPanelOnItsRow(game)) continue;
        const MapPanel& map = gameRows[game].map;
        table.regions[at++] = mapRegion(map, mapLabelColumn, map.column + mapNumberCells - 1,
                                        editMapNumber, delay);
        table.regions[at++] = mapRegion(map, map.downColumn, map.downColumn + mapArrowCells - 1,
                                        mapStepDown, none);
        table.regions[at++] = mapRegion(map, map.upColumn, map.upColumn + mapArrowCells - 1,
                                        mapStepUp, none);
    }
    for (const HitRegion& region : lastRegions) table.regions[at++] = region;
    return table;
}

constexpr RegionTable table = buildHitMap();
}  // namespace

const HitRegion* const hitMap = table.regions;
const int hitRegions = regionCount;

}  // namespace zolt
