// Keyboard mode as the user drives it: no mouse driver, "/keyb", and the
// pointer that the keys move and press.
#include "platform/keyboardpointer.h"
#include "settings/settings.h"
#include "tests/helpers/gamedir.h"
#include "tests/helpers/keyboardtabs.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace zolt;

namespace {
std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
}

int occurrences(const std::string& text, const std::string& line) {
    std::istringstream lines(text);
    std::string each;
    int count = 0;
    while (std::getline(lines, each)) count += each == line;
    return count;
}

struct Cell1 {
    int column, row;
};

Cell1 pointerCell() {
    int cell = keyboardPointerCell();
    return cell < 0 ? Cell1{0, 0} : Cell1{cell % screenColumns + 1, cell / screenColumns + 1};
}
}  // namespace

// Where the keys leave the pointer, which starts in the middle (41,13): the
// stops are the first shown cells of the regions of the screen now shown, in
// reading order, coming round at either end; the arrows move one cell and
// stop at the screen's edge.
TEST(KeyboardPointer, TabShiftTabAndTheArrowsPlaceThePointer) {
    struct Case {
        const char* game;
        std::string keys;
        Cell1 expected;
    };
    const Case cases[] = {
        {"DOOM.EXE", "key Tab\n", {42, 14}},                             // No Monsters' box
        {"DOOM.EXE", "key Shift-Tab\n", {26, 13}},                       // the first skill digit
        {"DOOM.EXE", repeated("key Shift-Tab", 10), {3, 4}},             // the networking device
        {"DOOM.EXE", repeated("key Shift-Tab", 11), {70, 24}},           // round to ID Setup
        {"DOOM.EXE", repeated("key Shift-Tab", 11) + "key Tab\n", {3, 4}},  // and back
        {"DOOM2.EXE", repeated("key Shift-Tab", 3), {23, 10}},           // the map's up arrow
        {"DOOM.EXE", "key Up\nkey Left\n", {40, 12}},
        {"DOOM.EXE", repeated("key Right", 50), {80, 13}},
        {"DOOM.EXE", repeated("key Down", 20), {41, 25}},
        // Page 2 has its own stops: Load Parameters before Load PWADs.
        {"DOOM.EXE", repeated("key Tab", 13) + "key Enter\n" + repeated("key Shift-Tab", 13),
         {42, 14}},
    };
    for (const Case& test : cases) {
        GameDirectory dir({test.game});
        dir.run(keyboardRun(test.keys));
        Cell1 cell = pointerCell();
        EXPECT_EQ(cell.column, test.expected.column) << test.game << "\n" << test.keys;
        EXPECT_EQ(cell.row, test.expected.row) << test.game << "\n" << test.keys;
    }
}

// A sub-screen's stops are its own lines and buttons, inside the window the
// pointer is kept in; an empty line is passed over.
TEST(KeyboardPointer, SubScreensStopAtTheirLinesAndButtons) {
    GameDirectory dir({"DOOM.EXE", "MAPS.WAD"});
    // Add PWADs, then the file, taken into the load list, and Back.
    std::string toAddPwads = tabsUntil({"DOOM.EXE", "MAPS.WAD"}, "", 23, 22);
    std::string toTheFile =
        tabsUntil({"DOOM.EXE", "MAPS.WAD"}, toAddPwads + "key Enter\n", 14, 8);
    dir.run(keyboardRun(toAddPwads + "key Enter\n" + toTheFile + "key Enter\n" +
                        repeated("key Tab", 3)));
    EXPECT_EQ(settings.pwadName[0], "MAPS.WAD");
    Cell1 back = pointerCell();
    EXPECT_EQ(back.column, 49);
    EXPECT_EQ(back.row, 21);
    // The savegame screen keeps the pointer to its table: Tab from the
    // middle goes to the slot below, Shift-Tab round to Back.
    GameDirectory saves({"DOOM.EXE"});
    std::string toLoadSavegame = tabsUntil({"DOOM.EXE"}, "", 42, 15);
    saves.run(keyboardRun(toLoadSavegame + "key Backspace\nkey Tab\n"));
    Cell1 slot = pointerCell();
    EXPECT_EQ(slot.column, 23);
    EXPECT_EQ(slot.row, 14);
    saves.run(keyboardRun(toLoadSavegame + "key Backspace\nkey Shift-Tab\nkey Shift-Tab\n"));
    Cell1 previous = pointerCell();
    EXPECT_EQ(previous.column, 23);
    EXPECT_EQ(previous.row, 12);
}

// One press is one click, even where the action does not pause: the map's
// up arrow steps once.
TEST(KeyboardPointer, APressClicksOnce) {
    GameDirectory dir({"DOOM2.EXE"});
    std::string toUpArrow = tabsUntil({"DOOM2.EXE"}, "", 23, 10, "Shift-Tab");
    EXPECT_EQ(dir.run(keyboardRun(toUpArrow + "key Enter\nkey Esc\n")), 0);
    EXPECT_EQ(settings.mapNumber, "2");
    EXPECT_EQ(occurrences(dir.output(), "pause 130"), 1);
}

// Where the program waits for a key ("Press <ENTER>"), Enter is that key, not
// a click: the game is not started a second time.
TEST(KeyboardPointer, AWaitForAKeyGetsEnter) {
    GameDirectory dir({"DOOM.EXE"});
    std::string toStartSingle =
        repeated("key Down", 11) + tabsUntil({"DOOM.EXE"}, repeated("key Down", 11), 4, 24, "Shift-Tab");
    EXPECT_EQ(dir.run(keyboardRun("program DOOM.EXE missing\n" + toStartSingle +
                                  "key Enter\nkey Enter\nkey Esc\n")),
              0);
    EXPECT_EQ(occurrences(dir.output(), "run DOOM.EXE @ZOLTCMD.TMP"), 1);
}

// With a mouse driver the keys are what they always were: only Esc acts.
TEST(KeyboardPointer, WithAMouseDriverNothingChanges) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("arg /keyb\nkey Tab\nkey Enter\nkey Space\nkey Esc\n"), 0);
    EXPECT_FALSE(keyboardPointerActive());
    EXPECT_EQ(keyboardPointerCell(), -1);
    EXPECT_TRUE(settings.noMonsters.isEmpty());
}

// The pointer shows as the DOS mouse pointer does: the cell's colours
// inverted, the intensity and blink bits dropped.
TEST(KeyboardPointer, ThePointerShowsTheCellInverted) {
    GameDirectory dir({"DOOM.EXE"});
    dir.run(keyboardRun("key Tab\nshow\n"));
    std::string output = dir.output();
    std::istringstream lines(output.substr(output.find("screen\n")));
    std::string line;
    for (int i = 0; i <= 25 + 14; ++i) std::getline(lines, line);
    // Row 14, column 42: the yellow-on-red "[" of No Monsters, as blue on
    // cyan; the white-on-red cell beside it as it is.
    EXPECT_EQ(line.substr(2 * 41, 2), "31");
    EXPECT_EQ(line.substr(2 * 42, 2), "4F");
}
