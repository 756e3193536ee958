// The network options as the user clicks them: the device ring with its
// panel, the COM port row, the modem rings and the call number.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// Repeats one click; several results can be joined to a longer script, since each line ends with
// its own line feed.
std::string clicks(int column, int row, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
        script += "click left " + std::to_string(column) + " " + std::to_string(row) + "\n";
    return script;
}
}  // namespace

// The ring goes from Modem, the default, to Serial, then IPX Network and back to Modem. The
// clicked columns 2, 39 and 20 are its two ends and a place between them.
TEST(NetworkOptions, TheDeviceRingRedrawsThePanelAndKeepsOtherDevicesValues) {
    const ConfigValues ipxValues = {{"ipxPort", "00080"}, {"players", "3"}};
    // Each run starts again from the config, so the click counts below are all counted from Modem
    // and not from the device of the run before.
    EXPECT_EQ(runMainScreen("DOOM.EXE", ipxValues, clicks(2, 4, 1)), 124);
    EXPECT_EQ(settings.networkDevice, "Serial");
    // Rows 7 and 10 held modem options before the click; the blank cells prove that the new panel
    // wiped them.
    expectCells({{27, 4, "Serial Cable", whiteOnRed},
                 {42, 4, "         Serial Cable Options        ", blueOnGrey},
                 {42, 6, "COM Port", yellowOnRed},
                 {41, 7, repeated(" ", 39), yellowOnRed},
                 {41, 10, repeated(" ", 39), yellowOnRed}});
    EXPECT_EQ(runMainScreen("DOOM.EXE", ipxValues, clicks(39, 4, 2)), 124);
    EXPECT_EQ(settings.networkDevice, "IPX Network");
    expectCells({{27, 4, " IPX Network", whiteOnRed},
                 {42, 6, "IPX port number", yellowOnRed},
                 {74, 6, "00080", whiteOnRed},
                 {42, 7, "Number of players (2-4)", yellowOnRed},
                 {78, 7, "3", whiteOnRed}});
    // Three clicks come full circle. The modem panel shows neither port nor players, so this
    // proves that passing through the IPX panel and leaving it loses nothing, not even the leading
    // zeros of "00080".
    EXPECT_EQ(runMainScreen("DOOM.EXE", ipxValues, clicks(20, 4, 3)), 124);
    EXPECT_EQ(settings.networkDevice, "Modem");
    EXPECT_EQ(settings.ipxPort, "00080");
    EXPECT_EQ(settings.players, "3");
    expectCells({{27, 4, "       Modem", whiteOnRed}, {42, 10, "Call number", yellowOnRed}});
    // The frame beside the ring does nothing.
    EXPECT_EQ(runMainScreen("DOOM.EXE", {}, clicks(1, 4, 1) + clicks(40, 4, 1)), 124);
    EXPECT_EQ(settings.networkDevice, "Modem");
}

// Each port owns three columns: 68 to 70 choose port 1, 71 to 73 port 2 and so on. Column 80 still
// counts as port 4 here, though in the connect method row it does nothing.
TEST(NetworkOptions, ComPortRowColumns) {
    const std::pair<int, const char*> cases[] = {{68, "1"}, {70, "1"}, {71, "2"}, {74, "3"},
                                                 {76, "3"}, {77, "4"}, {78, "4"}, {80, "4"}};
    for (const auto& [column, port] : cases) {
        SCOPED_TRACE("column " + std::to_string(column));
        EXPECT_EQ(runMainScreen("DOOM2.EXE", {{"networkDevice", "Serial"}, {"comPort", "2"}},
                                clicks(column, 6, 1)),
                  124);
        EXPECT_EQ(settings.comPort, port);
        // The first column of the chosen port's cells: port 3 gives 68 + 3 * 2 = 74.
        int mark = 68 + 3 * (port[0] - '1');
        expectCells({{mark, 6, std::string(" ") + port + " ", whiteOnBlack}});
    }
    // Column 67 is the last one before port 1, so the stored port must survive.
    EXPECT_EQ(runMainScreen("DOOM2.EXE", {{"comPort", "2"}}, clicks(67, 6, 1)), 124);
    EXPECT_EQ(settings.comPort, "2");
}

// From ANSWER the ring goes to Call, then to Already connected, stored as an empty text, and back
// to ANSWER. Columns 45 and 79 both belong to it.
TEST(NetworkOptions, ModemRings) {
    EXPECT_EQ(runMainScreen("DOOM.EXE", {{"modemConnect", "ANSWER"}}, clicks(45, 7, 1)), 124);
    expectCells({{62, 7, "             Call", whiteOnRed}});
    EXPECT_EQ(runMainScreen("DOOM.EXE", {{"modemConnect", "ANSWER"}}, clicks(45, 7, 2)), 124);
    EXPECT_EQ(settings.modemConnect, "");
    expectCells({{62, 7, "Already connected", whiteOnRed}});
    EXPECT_EQ(runMainScreen("DOOM.EXE", {{"modemConnect", "ANSWER"}}, clicks(79, 7, 3)), 124);
    EXPECT_EQ(settings.modemConnect, "ANSWER");
    expectCells({{62, 7, "    Wait for call", whiteOnRed}});
    // Column 80 is the frame.
    EXPECT_EQ(runMainScreen("DOOM.EXE", {{"modemConnect", "ANSWER"}}, clicks(80, 7, 1)), 124);
    EXPECT_EQ(settings.modemConnect, "ANSWER");

    // The dial method has two values and starts with tone, so a second click is back at the start.
    EXPECT_EQ(runMainScreen("DOOM2.EXE", {}, clicks(60, 8, 1)), 124);
    EXPECT_EQ(settings.dialMethod, "P");
    expectCells({{74, 8, "Pulse", whiteOnRed}});
    EXPECT_EQ(runMainScreen("DOOM2.EXE", {}, clicks(60, 8, 2)), 124);
    expectCells({{74, 8, " Tone", whiteOnRed}});
}

// The entry goes on from the stored text: 555 and 12 make 55512, and Backspace leaves 5551. While
// typing, the text stands at the left of its 17 cells; after Enter it moves to the right, behind
// 13 blanks.
TEST(NetworkOptions, TheCallNumberIsTypedOnBlackAndShownRightAligned) {
    GameDirectory dir({"DOOM.EXE"});
    dir.write("ZOLT.CFG", configFile({{"callNumber", "555"}}));
    EXPECT_EQ(dir.run("click left 41 10\ntype 12\nkey Backspace\nkey Enter\n"), 124);
    // The tone belongs to the Backspace and sounds before the character goes, so this screen still
    // shows all five digits. The final screen could not show the typing colours, as Enter has
    // closed the entry by then.
    const Video* typing = dir.screenAt("tone 100 10");
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(screenText(*typing, 62, 10, 17), "55512" + repeated(" ", 12));
    // The cell arrays count from 0: [9][61] is row 10, column 62, the first cell of the entry, and
    // [9][77] is column 78, its last.
    EXPECT_EQ(typing->cells[9][61].attribute, whiteOnBlack);
    EXPECT_EQ(typing->cells[9][77].attribute, whiteOnBlack);
    EXPECT_EQ(settings.callNumber, "5551");
    expectCells({{62, 10, repeated(" ", 13) + "5551", whiteOnRed}, {79, 10, " ", yellowOnRed}});
}
