// The main screen as the program shows it after start-up, for every game.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// Starts the program with a chosen game and settings, then compares pieces of the screen, text and
// colour together, with tables of expected cells. Some tests also read the global settings
// afterwards, because drawing the screen fills in missing values and repairs invalid ones. Cells
// common to all games are kept apart from the game panels and from the two option pages, so a
// failure points to one part of the screen. Screen and settings belong to the latest run, so the
// checks must come before the next one starts.
const char* const games[] = {"DOOM.EXE", "DOOM2.EXE", "HERETIC.EXE", "HEXEN.EXE"};

// Holds only cells that depend on neither the game nor the option page. Columns and rows count
// from 1, and the full-width pieces add up to 80 cells: the top border is 1 + 38 + 1 + 39 + 1,
// which puts the middle line at column 40.
std::vector<ExpectedCells> frameCells() {
    const std::string doubleLine = "═";
    std::vector<ExpectedCells> cells = {
        {1, 1, repeated(" ", 27), yellowOnGreen},
        {28, 1, "───══ QUONDRIX v2.80 ══───", yellowOnGreen},
        {54, 1, repeated(" ", 27), yellowOnGreen},
        {1, 2, repeated(" ", 80), yellowOnBlue},
        {1, 3, "╔" + repeated(doubleLine, 38) + "╦" + repeated(doubleLine, 39) + "╗", yellowOnRed},
        {1, 5, "╠" + repeated(doubleLine, 38) + "╣", yellowOnRed},
        {80, 5, "║", yellowOnRed},
        {41, 5, repeated(" ", 39), yellowOnRed},
        {1, 11, "║", yellowOnRed},
        {40, 11, "╠" + repeated(doubleLine, 39) + "╣", yellowOnRed},
        {1, 16, "╠" + repeated(doubleLine, 38) + "╣", yellowOnRed},
        {80, 16, "║", yellowOnRed},
        {1, 20, "╚" + repeated(doubleLine, 38) + "╩" + repeated(doubleLine, 39) + "╝", yellowOnRed},
        {1, 21, repeated(" ", 80), yellowOnBlue},
        {3, 4, "Networking Device       ", yellowOnRed},
        {2, 12, repeated(" ", 38), yellowOnRed},
        {3, 13, "Skill", yellowOnRed},
        {3, 15, "Game Type", yellowOnRed},
        {3, 19, "Skill   :", yellowOnRed},
        {42, 12, "            Misc. Options            ", blueOnGrey},
    };
    // Rows 5, 11 and 16 are missing here because a separator meets the frame there: on the left
    // half in rows 5 and 16, on the right half in row 11. Their junction characters are in the
    // list above.
    for (int row : {4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19}) {
        cells.push_back({1, row, "║", yellowOnRed});
        cells.push_back({40, row, "║", yellowOnRed});
        cells.push_back({80, row, "║", yellowOnRed});
    }
    // Column 43 between the brackets is left out, since the mark in it depends on the settings;
    // the page tables check it.
    for (int row = 14; row <= 18; ++row) {
        cells.push_back({42, row, "[", yellowOnRed});
        cells.push_back({44, row, "]", yellowOnRed});
    }
    // The right-hand boxes end at row 16: row 17 is blank there on page 1, and row 18 holds the
    // page button from column 65.
    for (int row = 14; row <= 16; ++row) {
        cells.push_back({65, row, "[", yellowOnRed});
        cells.push_back({67, row, "]", yellowOnRed});
    }
    return cells;
}

// shadowColumn is the first column after the label, so it must equal column plus the label's
// width: "  Start Game  " has 14 cells from column 3, which gives 17. The length of the lower
// shadow is derived from it, so a changed label needs a changed shadowColumn.
struct Button {
    int column, row;
    const char* label;
    int shadowColumn;
};

const Button buttons[] = {
    {3, 22, "  Start Game  ", 17},    {3, 24, " Start Single ", 17},
    {20, 22, "   Add PWADs    ", 36}, {20, 24, " Add Parameters ", 36},
    {39, 22, "  DosShell  ", 51},     {39, 24, " About Prog ", 51},
    {54, 22, " MODEM.CFG ", 65},      {54, 24, " Phonebook ", 65},
    {69, 22, "   Quit   ", 79},       {69, 24, " ID Setup ", 79},
};

// The blank pieces listed first fill the gaps in row 22. Together with the labels and their
// right-hand shadows they cover all 80 columns of that row, so a button drawn too wide or in the
// wrong place is noticed.
std::vector<ExpectedCells> buttonCells() {
    std::vector<ExpectedCells> cells = {
        {1, 22, "  ", yellowOnBlue}, {18, 22, "  ", yellowOnBlue}, {37, 22, "  ", yellowOnBlue},
        {52, 22, "  ", yellowOnBlue}, {66, 22, "   ", yellowOnBlue}, {80, 22, " ", yellowOnBlue},
        {1, 23, "   ", yellowOnBlue}, {80, 25, " ", yellowOnBlue},
    };
    for (const Button& button : buttons) {
        cells.push_back({button.column, button.row, button.label, whiteOnGreen});
        cells.push_back({button.shadowColumn, button.row, "▄", blackOnBlue});
        // The lower shadow is as long as the label but starts one column further right, so it ends
        // below the right-hand shadow. For Start Game that is 14 cells in row 23, columns 4 to 17.
        cells.push_back({button.column + 1, button.row + 1,
                         repeated("▀", button.shadowColumn - button.column), blackOnBlue});
    }
    return cells;
}

// Misc page 1 with every value at its default.
const std::vector<ExpectedCells> defaultPage1 = {
    {43, 14, " ", whiteOnRed},  {46, 14, "No Monsters      ", yellowOnRed},
    {66, 14, " ", whiteOnRed},  {69, 14, "Respawn    ", yellowOnRed},
    {43, 15, " ", whiteOnRed},  {46, 15, "Load Savegame: ", yellowOnRed},
    {61, 15, "0", whiteOnRed},  {62, 15, " ", yellowOnRed},
    {66, 15, " ", whiteOnRed},  {69, 15, "Turbo: ", yellowOnRed},
    {76, 15, "0", whiteOnRed},  {77, 15, "   ", yellowOnRed},
    {43, 16, " ", whiteOnRed},  {46, 16, "Timer: ", yellowOnRed},
    {53, 16, "0", whiteOnRed},  {54, 16, "         ", yellowOnRed},
    {66, 16, " ", whiteOnRed},  {69, 16, "Fast       ", yellowOnRed},
    {43, 17, " ", whiteOnRed},  {46, 17, "No Sfx           ", yellowOnRed},
    {63, 17, repeated(" ", 17), yellowOnRed},
    {43, 18, " ", whiteOnRed},  {46, 18, "No music         ", yellowOnRed},
    {65, 18, " Page 1 of 2 ", whiteOnGreen}, {78, 18, "▄", blackOnRed},
    {65, 19, " ", yellowOnRed}, {66, 19, repeated("▀", 13), blackOnRed},
};

// Page 1 can be checked here too because its defaults are the same for each of the four games. The
// runs get no settings, so nothing but the game differs between them.
TEST(MainScreen, FrameButtonsAndPanelTitlesAreTheSameForEveryGame) {
    for (const char* game : games) {
        SCOPED_TRACE(game);
        ASSERT_EQ(runMainScreen(game), 124);
        expectCells(frameCells());
        expectCells(buttonCells());
        expectCells(defaultPage1);
    }
}

// The cells need not cover the whole panel; what is left out of a list is not checked for that
// game.
struct GameCase {
    const char* game;
    std::vector<ExpectedCells> cells;
};

// The game panels with the defaults: episode and mission 1, map 1, skill 3.
const GameCase gamePanels[] = {
    {"DOOM.EXE",
     {{3, 6, "            Doom Options            ", blueOnGrey},
      {2, 7, repeated(" ", 38), yellowOnRed},
      {3, 8, "Episode", yellowOnRed},
      {28, 8, " 1 ", whiteOnBlack},
      {31, 8, " 2  3  4", whiteOnRed},
      {39, 8, " ", yellowOnRed},
      {3, 10, "Mission", yellowOnRed},
      {28, 10, " 1 ", whiteOnBlack},
      {31, 10, " 2  3  4", whiteOnRed},
      {2, 11, repeated(" ", 24), yellowOnRed},
      {26, 11, "5  6  7  8  9", whiteOnRed},
      {3, 17, "Episode :", yellowOnRed},
      {3, 18, "Mission :", yellowOnRed}}},
    {"HERETIC.EXE",
     {{3, 6, "          Heretic Options           ", blueOnGrey},
      {3, 8, "Episode", yellowOnRed},
      {22, 8, " 1 ", whiteOnBlack},
      {25, 8, " 2  3  4  5  6", whiteOnRed},
      {3, 10, "Mission", yellowOnRed},
      {28, 10, " 1 ", whiteOnBlack},
      {31, 10, " 2  3  4", whiteOnRed},
      {26, 11, "5  6  7  8  9", whiteOnRed},
      {3, 17, "Episode :", yellowOnRed},
      {3, 18, "Mission :", yellowOnRed}}},
    {"DOOM2.EXE",
     {{3, 6, "           Doom ][ Options          ", blueOnGrey},
      {3, 8, "Select Doom 2 Levelnumber (1-32)     ", yellowOnRed},
      {3, 10, "Doom 2 Map: ", yellowOnRed},
      {15, 10, "1", whiteOnRed},
      {16, 10, "  ", yellowOnRed},
      {18, 10, " ↓ ", yellowOnBlue},
      {21, 10, " ", yellowOnRed},
      {22, 10, " ↑ ", yellowOnBlue},
      {25, 10, repeated(" ", 15), yellowOnRed},
      {2, 11, repeated(" ", 38), yellowOnRed},
      {3, 17, "         ", yellowOnRed},
      {3, 18, "Level   :", yellowOnRed}}},
    {"HEXEN.EXE",
     {{3, 6, "           Hexen Options            ", blueOnGrey},
      {3, 8, "Hexen Levelmap (1-31): ", yellowOnRed},
      {26, 8, "1", whiteOnRed},
      {27, 8, "  ", yellowOnRed},
      {29, 8, " ↓ ", cyanOnBlue},
      {32, 8, " ", yellowOnRed},
      {33, 8, " ↑ ", cyanOnBlue},
      {36, 8, "    ", yellowOnRed},
      {3, 10, "Hexen Character Class", yellowOnRed},
      {32, 10, "Fighter", whiteOnRed},
      {2, 11, repeated(" ", 38), yellowOnRed},
      {3, 17, "         ", yellowOnRed},
      {3, 18, "Level   :", yellowOnRed}}},
};

// Values outside the game panel, the same for each game. Device and game type are right-aligned in
// fields of 12 and 14 cells, hence the leading spaces. A skill takes three cells, and the chosen
// one is white on black from column 25 + 3 * (skill - 1), which is 31 for skill 3.
const std::vector<ExpectedCells> defaultValues = {
    {27, 4, "       Modem", whiteOnRed},  {26, 13, "1  2 ", whiteOnRed},
    {31, 13, " 3 ", whiteOnBlack},        {34, 13, " 4  5", whiteOnRed},
    {25, 15, "   Cooperative", whiteOnRed},
};

// The shared values are checked again for every game, since each game draws its own panel beside
// them.
TEST(MainScreen, GamePanelShowsTheGamesChoicesWithTheDefaultsMarked) {
    for (const GameCase& panel : gamePanels) {
        SCOPED_TRACE(panel.game);
        ASSERT_EQ(runMainScreen(panel.game), 124);
        expectCells(panel.cells);
        expectCells(defaultValues);
    }
}

using SettingValues = std::vector<std::pair<const TextBase*, std::string>>;

// Reads the global settings as the last run left them. The tables store addresses, not values, so
// they can be built before any run. Each text is taken by its length, which makes trailing spaces
// count: " " and "" are different results. An empty list checks nothing.
void expectSettings(const SettingValues& values) {
    for (const auto& [setting, value] : values)
        EXPECT_EQ(std::string(setting->data(), setting->length()), value);
}

TEST(MainScreen, WithoutSettingsFileTheDefaultsComeIntoBeingAsTheScreenIsDrawn) {
    ASSERT_EQ(runMainScreen("DOOM2.EXE"), 124);
    // The empty values matter as much as the defaults. DOOM2 has a map instead of episode and
    // mission, so those two stay empty, as does the HEXEN class. The page 2 settings, such as
    // recordFlag and noMouse, stay empty because page 1 is the one drawn.
    expectSettings({{&settings.networkDevice, "Modem"}, {&settings.comPort, "1"},
                    {&settings.dialMethod, "T"},       {&settings.modemConnect, ""},
                    {&settings.skill, "3"},            {&settings.gameType, "-COOPERATIVE"},
                    {&settings.mapNumber, "1"},        {&settings.savegameNumber, "0"},
                    {&settings.turboValue, "0"},       {&settings.timerValue, "0"},
                    {&settings.players, ""},           {&settings.episode, ""},
                    {&settings.mission, ""},           {&settings.hexenClass, ""},
                    {&settings.recordFlag, ""},        {&settings.paramsEnabled, ""},
                    {&settings.noMouse, ""}});
    // miscPage is a number, not a text, so it cannot go in the list above.
    EXPECT_EQ(settings.miscPage, 1);
}

// config is what the program starts with, cells what the screen must then show, and settingsAfter
// what must be left in the settings. An empty cells or settingsAfter leaves that side unchecked.
struct ValueCase {
    const char* name;
    const char* game;
    ConfigValues config;
    std::vector<ExpectedCells> cells;
    SettingValues settingsAfter;
};

// Texts must match in case, so "IPX network" falls back to Modem. Skill, episode and mission
// outside their range return to the default, but a map that is too high is lowered to the last
// one: 40 becomes 32 in DOOM2 and 31 in HEXEN. Missions 1 to 4 are in row 10 from column 28, and 5
// to 9 in row 11 from column 25, three cells each, so mission 7 is marked at 25 + 3 * 2 = 31.
const ValueCase valueCases[] = {
    {"device differing only in case becomes Modem", "DOOM.EXE",
     {{"networkDevice", "IPX network"}},
     {{27, 4, "       Modem", whiteOnRed}},
     {{&settings.networkDevice, "Modem"}}},
    {"serial device", "DOOM.EXE", {{"networkDevice", "Serial"}},
     {{27, 4, "Serial Cable", whiteOnRed}}, {}},
    {"IPX device", "DOOM.EXE", {{"networkDevice", "IPX Network"}},
     {{27, 4, " IPX Network", whiteOnRed}}, {}},
    {"skill 0 becomes 3", "HEXEN.EXE", {{"skill", "0"}},
     {{31, 13, " 3 ", whiteOnBlack}}, {{&settings.skill, "3"}}},
    {"skill 7 becomes 3", "DOOM.EXE", {{"skill", "7"}},
     {{31, 13, " 3 ", whiteOnBlack}}, {{&settings.skill, "3"}}},
    {"skill 1", "DOOM.EXE", {{"skill", "1"}},
     {{25, 13, " 1 ", whiteOnBlack}, {28, 13, " 2  3  4  5", whiteOnRed}}, {}},
    {"skill 5", "DOOM2.EXE", {{"skill", "5"}},
     {{26, 13, "1  2  3  4 ", whiteOnRed}, {37, 13, " 5 ", whiteOnBlack}}, {}},
    {"DOOM episode 5 becomes 1", "DOOM.EXE", {{"episode", "5"}, {"mission", "3"}},
     {{28, 8, " 1 ", whiteOnBlack}, {34, 10, " 3 ", whiteOnBlack}},
     {{&settings.episode, "1"}, {&settings.mission, "3"}}},
    {"DOOM episode 4, mission 7 on the second row", "DOOM.EXE",
     {{"episode", "4"}, {"mission", "7"}},
     {{29, 8, "1  2  3 ", whiteOnRed},
      {37, 8, " 4 ", whiteOnBlack},
      {29, 10, "1  2  3  4", whiteOnRed},
      {26, 11, "5  6", whiteOnRed},
      {30, 11, " ", whiteOnRed},
      {31, 11, " 7 ", whiteOnBlack},
      {34, 11, " 8  9", whiteOnRed}},
     {}},
    {"mission 5 on the second row", "HERETIC.EXE", {{"mission", "5"}},
     {{25, 11, " 5 ", whiteOnBlack}, {28, 11, " 6  7  8  9", whiteOnRed}}, {}},
    {"mission 0 becomes 1", "HERETIC.EXE", {{"episode", "2"}, {"mission", "0"}},
     {{25, 8, " 2 ", whiteOnBlack}, {28, 10, " 1 ", whiteOnBlack}},
     {{&settings.mission, "1"}}},
    {"HERETIC episode 6 forces mission 1", "HERETIC.EXE", {{"episode", "6"}, {"mission", "4"}},
     {{37, 8, " 6 ", whiteOnBlack}, {28, 10, " 1 ", whiteOnBlack}, {37, 10, " 4", whiteOnRed}},
     {{&settings.mission, "1"}}},
    {"HERETIC episode 7 becomes 1", "HERETIC.EXE", {{"episode", "7"}},
     {{22, 8, " 1 ", whiteOnBlack}}, {{&settings.episode, "1"}}},
    {"DOOM deathmatch", "DOOM.EXE", {{"gameType", "-DEATHMATCH"}},
     {{25, 15, "    Deathmatch", whiteOnRed}}, {{&settings.gameType, "-DEATHMATCH"}}},
    {"HERETIC deathmatch becomes DeathMatch 2.0", "HERETIC.EXE", {{"gameType", "-DEATHMATCH"}},
     {{25, 15, "DeathMatch 2.0", whiteOnRed}},
     {{&settings.gameType, "-DEATHMATCH -ALTDEATH"}}},
    {"unknown game type becomes cooperative", "HEXEN.EXE", {{"gameType", "-deathmatch"}},
     {{25, 15, "   Cooperative", whiteOnRed}}, {{&settings.gameType, "-COOPERATIVE"}}},
    {"DOOM2 map 40 becomes 32", "DOOM2.EXE", {{"mapNumber", "40"}},
     {{15, 10, "32", whiteOnRed}}, {{&settings.mapNumber, "32"}}},
    {"HEXEN map 40 becomes 31", "HEXEN.EXE", {{"mapNumber", "40"}},
     {{26, 8, "31", whiteOnRed}}, {{&settings.mapNumber, "31"}}},
    {"DOOM2 map keeps its leading zero", "DOOM2.EXE", {{"mapNumber", "05"}},
     {{15, 10, "05", whiteOnRed}}, {{&settings.mapNumber, "05"}}},
    {"HEXEN classes", "HEXEN.EXE", {{"hexenClass", "-CLASS 1"}},
     {{32, 10, " Cleric", whiteOnRed}}, {}},
    {"HEXEN mage", "HEXEN.EXE", {{"hexenClass", "-CLASS 2"}},
     {{32, 10, "   Mage", whiteOnRed}}, {}},
    {"HEXEN random", "HEXEN.EXE", {{"hexenClass", "-RANDCLASS"}},
     {{32, 10, " Random", whiteOnRed}}, {}},
    {"unknown HEXEN class becomes the fighter", "HEXEN.EXE", {{"hexenClass", "-CLASS 3"}},
     {{32, 10, "Fighter", whiteOnRed}}, {{&settings.hexenClass, "-CLASS 0"}}},
    {"the class is left alone outside HEXEN", "DOOM2.EXE", {{"hexenClass", "-CLASS 3"}},
     {}, {{&settings.hexenClass, "-CLASS 3"}}},
};

TEST(MainScreen, ValuesAreRepairedAndShown) {
    for (const ValueCase& value : valueCases) {
        SCOPED_TRACE(value.name);
        // ASSERT_EQ leaves the test at the first run that ends otherwise, and the later cases are
        // then not tried. The checks below only record a mismatch and go on.
        ASSERT_EQ(runMainScreen(value.game, value.config), 124);
        expectCells(value.cells);
        expectSettings(value.settingsAfter);
    }
}

const std::vector<ExpectedCells> page2 = {
    {43, 14, "√", whiteOnRed},     {46, 14, "Load Parameters  ", yellowOnRed},
    {66, 14, " ", whiteOnRed},     {69, 14, "Load PWADs", yellowOnRed},
    {43, 15, "√", whiteOnRed},     {46, 15, "Record: ", yellowOnRed},
    {54, 15, "DEMO1", whiteOnRed}, {59, 15, "    ", yellowOnRed},
    {66, 15, "√", whiteOnRed},     {69, 15, "Max: ", yellowOnRed},
    {74, 15, "1000k", whiteOnRed}, {79, 15, " ", yellowOnRed},
    {43, 16, " ", whiteOnRed},     {46, 16, "Play: ", yellowOnRed},
    {52, 16, "<none>", whiteOnRed}, {58, 16, "     ", yellowOnRed},
    {66, 16, "√", whiteOnRed},     {69, 16, "No Mouse  ", yellowOnRed},
    {43, 17, " ", whiteOnRed},     {46, 17, "No Joystick      ", yellowOnRed},
    {43, 18, " ", whiteOnRed},     {46, 18, "VFX-1: ", yellowOnRed},
    {53, 18, "<none>", whiteOnRed}, {59, 18, "    ", yellowOnRed},
    {65, 18, " Page 2 of 2 ", whiteOnGreen}, {78, 18, "▄", blackOnRed},
    {66, 19, repeated("▀", 13), blackOnRed},
};

// The page-2 settings of these tests, with the page to show first.
ConfigValues page2Settings(const char* page) {
    // The literals are split after \xFB because a hex escape takes in every hex digit that
    // follows; unsplit, the D and E of DEMO1 or the digits of 1000 would become part of it.
    // Several values are invalid on purpose: "maybe", "x" and the lower-case -nojoy belong to page
    // 2, while the lower-case -respawn belongs to page 1.
    return {{"miscPage", page},          {"paramsEnabled", "YES"},   {"pwadsEnabled", "maybe"},
            {"recordFlag", "\xFB" "DEMO1"}, {"playFlag", ""},         {"maxDemoFlag", "\xFB" "1000"},
            {"vfxFlag", "x"},            {"noMouse", "-NOMOUSE"},    {"noJoy", "-nojoy"},
            {"respawn", "-respawn"}};
}

TEST(MainScreen, MiscPage2ShowsItsValuesAndRepairsOnlyItsOwnSettings) {
    ASSERT_EQ(runMainScreen("DOOM.EXE", page2Settings("2")), 124);
    expectCells(page2);
    // Repair happens only for the page that is drawn. The page 2 values are set right, with
    // "maybe" becoming NO and an empty or unknown flag a single space. The invalid -respawn
    // survives, and savegameNumber stays empty instead of getting its default "0", because page 1
    // was not drawn.
    expectSettings({{&settings.pwadsEnabled, "NO"},  {&settings.paramsEnabled, "YES"},
                    {&settings.vfxFlag, " "},        {&settings.playFlag, " "},
                    {&settings.noJoy, ""},           {&settings.noMouse, "-NOMOUSE"},
                    {&settings.respawn, "-respawn"}, {&settings.savegameNumber, ""}});
}

// The counterpart for page 1: the lower-case -respawn and -nomusic are cleared and show no mark,
// while the lower-case "yes" of paramsEnabled, a page 2 setting, must come through unchanged.
TEST(MainScreen, MiscPage1ShowsItsSwitchesAndValues) {
    ASSERT_EQ(runMainScreen("DOOM.EXE", {{"noMonsters", "-NOMONSTERS"},
                                         {"respawn", "-respawn"},
                                         {"loadGame", "-LOADGAME"},
                                         {"savegameNumber", "4"},
                                         {"turbo", "-TURBO"},
                                         {"turboValue", "150"},
                                         {"timer", "-TIMER"},
                                         {"timerValue", "20"},
                                         {"fast", "-FAST"},
                                         {"noSfx", "-NOSFX"},
                                         {"noMusic", "-nomusic"},
                                         {"paramsEnabled", "yes"}}),
              124);
    // Only marks and values are listed, as the labels are covered by defaultPage1. A longer value
    // takes the place of the blanks behind it, so 150 starts at column 76 just like the default 0.
    expectCells({{43, 14, "√", whiteOnRed}, {66, 14, " ", whiteOnRed},
                 {43, 15, "√", whiteOnRed}, {61, 15, "4", whiteOnRed},
                 {66, 15, "√", whiteOnRed}, {76, 15, "150", whiteOnRed},
                 {43, 16, "√", whiteOnRed}, {53, 16, "20", whiteOnRed},
                 {66, 16, "√", whiteOnRed}, {43, 17, "√", whiteOnRed},
                 {43, 18, " ", whiteOnRed}});
    expectSettings({{&settings.respawn, ""},
                    {&settings.noMusic, ""},
                    {&settings.noMonsters, "-NOMONSTERS"},
                    {&settings.paramsEnabled, "yes"}});
}

// Tries the numbers next to the valid range on both sides and a negative one. The repaired number
// must also be stored, since the page button works from it.
TEST(MainScreen, MiscPageOutsideOneAndTwoShowsPage1) {
    for (const char* page : {"0", "3", "-1"}) {
        SCOPED_TRACE(page);
        ASSERT_EQ(runMainScreen("HERETIC.EXE", {{"miscPage", page}}), 124);
        expectCells(defaultPage1);
        EXPECT_EQ(settings.miscPage, 1);
    }
}

// Both tables include the blanks behind the labels and values, so text left over from a longer
// entry of the other page would fail. The click at column 66 hits the page button, which covers
// columns 65 to 77 of row 18.
TEST(MainScreen, PageSwitchReplacesEveryLabelAndValueOfTheOtherPage) {
    ASSERT_EQ(runMainScreen("DOOM.EXE", page2Settings("1"), "click left 66 18"), 124);
    expectCells(page2);
    // The wait is longer than the pauses of 500 and 300 ms that follow the switch to page 2, so
    // the second click comes when the main loop is polling again.
    ASSERT_EQ(runMainScreen("DOOM.EXE", page2Settings("1"),
                            "click left 66 18\nwait 1000\nclick left 66 18"),
              124);
    // The default table fits although settings were given: the only page 1 value among them is the
    // invalid -respawn, which was cleared when page 1 was first drawn.
    expectCells(defaultPage1);
}
}  // namespace
