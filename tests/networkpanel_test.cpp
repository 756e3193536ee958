// The network panel, columns 41-79 of rows 4-10: the options of the chosen
// networking device, drawn with the main screen.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
std::string blanks(int count) { return repeated(" ", count); }

// Rows 5 and those listed blank, cols 41-79.
std::vector<ExpectedCells> blankRows(std::initializer_list<int> rows) {
    // The 39 blanks reach from column 41 to 79, so text left over from another device's panel
    // anywhere in the row makes the check fail.
    std::vector<ExpectedCells> cells;
    for (int row : rows) cells.push_back({41, row, blanks(39), yellowOnRed});
    return cells;
}

// The cells need not cover the whole panel; a case lists those that its config changes. An empty
// settingsAfter checks no setting.
struct PanelCase {
    const char* name;
    const char* game;
    ConfigValues config;
    std::vector<ExpectedCells> cells;
    std::vector<std::pair<const TextBase*, std::string>> settingsAfter;
};

const PanelCase panelCases[] = {
    {"modem with the defaults", "DOOM.EXE", {},
     {{41, 4, " ", yellowOnRed},
      {42, 4, "            Modem Options            ", blueOnGrey},
      {79, 4, " ", yellowOnRed},
      {41, 5, blanks(39), yellowOnRed},
      {41, 6, " COM Port" + blanks(18), yellowOnRed},
      {68, 6, " 1 ", whiteOnBlack},
      {71, 6, " 2  3  4 ", whiteOnRed},
      {41, 7, " Connect method" + blanks(6), yellowOnRed},
      {62, 7, "Already connected", whiteOnRed},
      {79, 7, " ", yellowOnRed},
      {41, 8, " Dial method" + blanks(21), yellowOnRed},
      {74, 8, " Tone", whiteOnRed},
      {79, 8, " ", yellowOnRed},
      {41, 9, " Call Waiting sequenz" + blanks(11), yellowOnRed},
      {73, 9, "<none>", whiteOnRed},
      {79, 9, " ", yellowOnRed},
      {41, 10, " Call number" + blanks(9), yellowOnRed},
      {62, 10, "           <none>", whiteOnRed},
      {79, 10, " ", yellowOnRed}},
     {{&settings.dialMethod, "T"}, {&settings.comPort, "1"}, {&settings.modemConnect, ""}}},
    {"modem with its values", "DOOM.EXE",
     {{"dialMethod", "P"}, {"callNumber", "555-1234"}, {"callWaitingSeq", "*70"},
      {"modemConnect", "DIAL"}, {"comPort", "4"}},
     {{68, 6, " 1  2  3", whiteOnRed},
      {77, 6, " 4 ", whiteOnBlack},
      {62, 7, "             Call", whiteOnRed},
      {74, 8, "Pulse", whiteOnRed},
      {73, 9, " ", yellowOnRed},
      {74, 9, "  *70", whiteOnRed},
      {62, 10, "         555-1234", whiteOnRed}},
     {{&settings.comPort, "4"}}},
    {"modem answering on port 3", "HERETIC.EXE",
     {{"modemConnect", "ANSWER"}, {"comPort", "3"}, {"callNumber", "01234567890123456"}},
     {{68, 6, " 1  2 ", whiteOnRed},
      {74, 6, " 3 ", whiteOnBlack},
      {77, 6, " 4 ", whiteOnRed},
      {62, 7, "    Wait for call", whiteOnRed},
      {62, 10, "01234567890123456", whiteOnRed}},
     {}},
    {"modem values out of their rings are repaired", "DOOM2.EXE",
     {{"dialMethod", "X"}, {"modemConnect", "dial"}, {"comPort", "7"}},
     {{68, 6, " 1 ", whiteOnBlack}, {74, 8, " Tone", whiteOnRed},
      {62, 7, "    Wait for call", whiteOnRed}},
     {{&settings.dialMethod, "T"}, {&settings.modemConnect, "ANSWER"},
      {&settings.comPort, "1"}}},
    {"serial cable", "DOOM.EXE",
     {{"networkDevice", "Serial"}, {"comPort", "2"}, {"dialMethod", "X"}},
     {{42, 4, "         Serial Cable Options        ", blueOnGrey},
      {41, 6, " COM Port" + blanks(18), yellowOnRed},
      {68, 6, " 1 ", whiteOnRed},
      {71, 6, " 2 ", whiteOnBlack},
      {74, 6, " 3  4 ", whiteOnRed}},
     {{&settings.comPort, "2"}, {&settings.dialMethod, "X"}}},
    {"serial cable with a port out of range", "HEXEN.EXE",
     {{"networkDevice", "Serial"}, {"comPort", "0"}},
     {{68, 6, " 1 ", whiteOnBlack}}, {{&settings.comPort, "1"}}},
    {"IPX network", "DOOM.EXE",
     {{"networkDevice", "IPX Network"}, {"players", "3"}, {"ipxPort", "00080"}},
     {{41, 4, " ", yellowOnRed},
      {42, 4, "         IPX Network Options         ", blueOnGrey},
      {41, 6, " IPX port number" + blanks(17), yellowOnRed},
      {74, 6, "00080", whiteOnRed},
      {79, 6, " ", yellowOnRed},
      {41, 7, " Number of players (2-4)" + blanks(13), yellowOnRed},
      {78, 7, "3", whiteOnRed},
      {79, 7, " ", yellowOnRed}},
     {{&settings.ipxPort, "00080"}}},
    {"IPX network on HEXEN, empty port", "HEXEN.EXE", {{"networkDevice", "IPX Network"}},
     {{41, 6, " IPX port number" + blanks(17), yellowOnRed},
      {74, 6, "    0", whiteOnRed},
      {41, 7, " Number of players (2-8)" + blanks(14), yellowOnRed}},
     {{&settings.ipxPort, "0"}, {&settings.players, ""}, {&settings.comPort, ""}}},
};

// Needs no script, because the panel is drawn with the main screen. The settings are checked as
// well as the cells, since the drawing can change them: an empty ipxPort is "0" afterwards, while
// an empty number of players stays empty.
TEST(NetworkPanel, ShowsTheOptionsOfTheChosenDevice) {
    for (const PanelCase& panel : panelCases) {
        // The failure messages would otherwise not tell which case of the table they belong to.
        SCOPED_TRACE(panel.name);
        // ASSERT ends the whole test here: after a failed run the screen and the settings say
        // nothing about the panel.
        ASSERT_EQ(runMainScreen(panel.game, panel.config), 124);
        expectCells(panel.cells);
        // The setting is read now, after the run; the table holds only its address. Its text is
        // taken by length, so an empty setting matches only an empty text.
        for (const auto& [setting, value] : panel.settingsAfter)
            EXPECT_EQ(std::string(setting->data(), setting->length()), value);
    }
}

// A modem uses rows 6 to 10, a serial cable only row 6 and IPX rows 6 and 7. Row 4 is the title in
// each panel and row 5 is empty in all three, so the lists name row 5 and whatever the device
// leaves unused.
TEST(NetworkPanel, OtherDevicesLeaveTheirRowsBlank) {
    ASSERT_EQ(runMainScreen("DOOM.EXE", {{"networkDevice", "Serial"}}), 124);
    expectCells(blankRows({5, 7, 8, 9, 10}));
    ASSERT_EQ(runMainScreen("DOOM.EXE", {{"networkDevice", "IPX Network"}}), 124);
    expectCells(blankRows({5, 8, 9, 10}));
}
}  // namespace
