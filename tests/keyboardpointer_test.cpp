// Keyboard mode as the user drives it: "/keyb", with or without a mouse
// driver, and the pointer that the keys move and press.
#include "platform/keyboardpointer.h"
#include "settings/settings.h"
#include "tests/helpers/gamedir.h"
#include "tests/helpers/keyboardtabs.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace zolt;

namespace {
// "key Down;key Enter" as script lines.
std::string lines(const std::string& commands) {
    std::string script;
    std::istringstream each(commands);
    std::string command;
    while (std::getline(each, command, ';')) script += command + "\n";
    return script;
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

// Where the keys leave the pointer. It starts on the first stop in reading
// order, the networking device. Each digit of a digit row is a stop; the
// arrows go to the nearest stop that way (up and down by rows, left and
// right on the same row first), coming round at the edge as Tab does at the
// end.
TEST(KeyboardPointer, TheKeysTakeThePointerFromStopToStop) {
    struct Case {
        const char* game;
        const char* keys;
        Cell1 expected;
    };
    const Case cases[] = {
        {"DOOM2.EXE", "key Home", {3, 4}},                     // the networking device
        {"DOOM2.EXE", "key Tab", {69, 6}},                     // COM port 1
        {"DOOM2.EXE", "key Tab;key Tab", {72, 6}},             // COM port 2
        {"DOOM2.EXE", "key Shift-Tab", {70, 24}},              // round to ID Setup
        {"DOOM2.EXE", "key End", {70, 24}},
        {"DOOM2.EXE", "key End;key Tab", {3, 4}},              // and back
        {"DOOM2.EXE", "key Down", {3, 10}},                    // the map number
        {"DOOM2.EXE", "key Down;key Down", {3, 15}},           // the game type
        {"DOOM2.EXE", "key Right", {19, 10}},                  // the map's down arrow
        {"DOOM2.EXE", "key Right;key Right", {23, 10}},        // its up arrow
        {"DOOM2.EXE", "key Right;key Down", {26, 13}},         // skill 1
        {"DOOM2.EXE", "key Right;key Down;key Up", {23, 10}},  // up, nearest
        {"DOOM2.EXE", "key Up", {4, 24}},                      // round to Start Single
        {"DOOM2.EXE", "key End;key Left", {55, 24}},           // Phonebook, on the row
        {"DOOM2.EXE", "key Up;key Left", {70, 24}},            // round on the row
        {"DOOM.EXE", "key Down", {29, 8}},                     // episode 1
        {"DOOM.EXE", "key Down;key Down;key Down", {29, 11}},  // mission 6
        // Page 2 has its own stops: Load Parameters before Load PWADs.
        {"DOOM.EXE", "key PgDn;key Up;key Up;key Up", {65, 14}},
        {"DOOM.EXE", "key PgDn;key Up;key Up;key Up;key Shift-Tab", {42, 14}},
    };
    for (const Case& test : cases) {
        GameDirectory dir({test.game});
        dir.run(keyboardRun(lines(test.keys)));
        Cell1 cell = pointerCell();
        EXPECT_EQ(cell.column, test.expected.column) << test.game << ": " << test.keys;
        EXPECT_EQ(cell.row, test.expected.row) << test.game << ": " << test.keys;
    }
}

// On a digit row a digit key clicks that digit; elsewhere, or for a digit
// the row does not show, it is a key the main screen ignores.
TEST(KeyboardPointer, ADigitKeyOnADigitRowChoosesThatDigit) {
    struct Case {
        const char* game;
        const char* keys;
        const char* skill;
        const char* episode;
        const char* mission;
    };
    const Case cases[] = {
        {"DOOM2.EXE", "key Right;key Down;type 4", "4", "", ""},
        {"DOOM2.EXE", "type 4", "3", "", ""},                     // on the networking device
        {"DOOM2.EXE", "key Right;key Down;type 7", "3", "", ""},  // skill has no 7
        {"DOOM.EXE", "key Down;type 3", "3", "3", "1"},
        // Missions 1 to 4 and 5 to 9 are one choice on two rows.
        {"DOOM.EXE", "key Down;key Down;type 7", "3", "1", "7"},
        {"DOOM.EXE", "key Down;key Down;key Down;type 2", "3", "1", "2"},
    };
    for (const Case& test : cases) {
        GameDirectory dir({test.game});
        EXPECT_EQ(dir.run(keyboardRun(lines(test.keys) + "key Esc\n")), 0) << test.keys;
        EXPECT_EQ(settings.skill, test.skill) << test.game << ": " << test.keys;
        if (*test.episode != 0) {
            EXPECT_EQ(settings.episode, test.episode) << test.keys;
            EXPECT_EQ(settings.mission, test.mission) << test.keys;
        }
    }
}

// PgUp and PgDn click the page button, the pointer taken there; a screen
// without one takes them as keys it ignores.
TEST(KeyboardPointer, PgUpAndPgDnClickThePageButton) {
    GameDirectory dir({"DOOM.EXE"});
    dir.run(keyboardRun("key PgDn\n"));
    EXPECT_EQ(settings.miscPage, 2);
    EXPECT_EQ(pointerCell().column, 66);
    EXPECT_EQ(pointerCell().row, 18);
    dir.run(keyboardRun("key PgDn\nkey PgUp\n"));
    EXPECT_EQ(settings.miscPage, 1);
    // Add PWADs, then PgDn there and Esc.
    dir.run(keyboardRun("key Up\nkey Up\nkey Right\nkey Enter\nkey PgDn\nkey Esc\n"));
    EXPECT_EQ(settings.miscPage, 1);
    EXPECT_EQ(pointerCell().column, 23);
    EXPECT_EQ(pointerCell().row, 22);
}

// A sub-screen's stops are its own lines and buttons, inside the window the
// pointer is kept in; an empty line is passed over. It opens with the
// pointer on its first stop and gives it back where it was.
TEST(KeyboardPointer, SubScreensStopAtTheirLinesAndButtons) {
    GameDirectory dir({"DOOM.EXE", "MAPS.WAD"});
    std::string toAddPwads = lines("key Up;key Up;key Right");
    dir.run(keyboardRun(toAddPwads + "key Enter\npointer\nkey Down\nkey Enter\nkey End\npointer\n"
                                     "key Enter\npointer\n"));
    EXPECT_EQ(settings.pwadName[0], "MAPS.WAD");
    std::istringstream printed(dir.output());
    std::string line, seen;
    while (std::getline(printed, line))
        if (line.rfind("pointer", 0) == 0) seen += line + ";";
    // "..", then Back, then Add PWADs again.
    EXPECT_EQ(seen, "pointer 14 7;pointer 49 21;pointer 23 22;");
    // The savegame screen keeps the pointer to its table and Back: its first
    // stop is slot 0, Shift-Tab goes round to Back.
    GameDirectory saves({"DOOM2.EXE"});
    std::string toLoadSavegame = tabsUntil({"DOOM2.EXE"}, "", 42, 15);
    saves.run(keyboardRun(toLoadSavegame + "key Backspace\nkey Tab\n"));
    EXPECT_EQ(pointerCell().column, 23);
    EXPECT_EQ(pointerCell().row, 11);
    saves.run(keyboardRun(toLoadSavegame + "key Backspace\nkey Shift-Tab\n"));
    EXPECT_EQ(pointerCell().column, 34);
    EXPECT_EQ(pointerCell().row, 21);
}

// The keys never leave the pointer on a blank: where the line it stands on
// empties (the PWAD list of an empty directory), it goes to the nearest stop.
TEST(KeyboardPointer, ALineThatEmptiesUnderThePointerSendsItToTheNearestStop) {
    GameDirectory dir({"DOOM.EXE", "MAPS.WAD"});
    std::filesystem::create_directory(dir.path() / "SUB");
    // Add PWADs; SUB below ".." and Enter into it, whose list holds "..".
    dir.run(keyboardRun(
        lines("key Up;key Up;key Right;key Enter;key Down;pointer;key Enter;pointer")));
    std::istringstream printed(dir.output());
    std::string line, seen;
    while (std::getline(printed, line))
        if (line.rfind("pointer", 0) == 0) seen += line + ";";
    EXPECT_EQ(seen, "pointer 14 8;pointer 14 7;");
}

// One press is one click, even where the action does not pause: the map's
// up arrow steps once.
TEST(KeyboardPointer, APressClicksOnce) {
    GameDirectory dir({"DOOM2.EXE"});
    EXPECT_EQ(dir.run(keyboardRun("key Right\nkey Right\nkey Enter\nkey Esc\n")), 0);
    EXPECT_EQ(settings.mapNumber, "2");
    EXPECT_EQ(occurrences(dir.output(), "pause 130"), 1);
}

// Where the program waits for a key ("Press <ENTER>"), Enter is that key, not
// a click: the game is not started a second time.
TEST(KeyboardPointer, AWaitForAKeyGetsEnter) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run(keyboardRun(
                  "program DOOM.EXE missing\nkey Up\nkey Enter\nkey Enter\nkey Esc\n")),
              0);
    EXPECT_EQ(occurrences(dir.output(), "run DOOM.EXE @ZOLTCMD.TMP"), 1);
}

// With a mouse driver and /keyb, the keys and the mouse move one pointer: a
// click takes it to its cell, and the keys go on from there. Without /keyb
// the keys are what they always were: only Esc acts.
TEST(KeyboardPointer, BesideAMouseBothMoveThePointer) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("arg /keyb\nkey Down\nkey Space\nclick left 43 14\nkey Down\nkey Enter\n"
                      "key Esc\n"),
              0);
    EXPECT_EQ(settings.episode, "1");
    EXPECT_FALSE(settings.noMonsters.isEmpty());
    EXPECT_FALSE(settings.loadGame.isEmpty());
    EXPECT_TRUE(keyboardPointerBesideMouse());

    GameDirectory plain({"DOOM.EXE"});
    EXPECT_EQ(plain.run("key Tab\nkey Enter\nkey Space\ntype 1\nkey PgDn\nkey Esc\n"), 0);
    EXPECT_FALSE(keyboardPointerActive());
    EXPECT_EQ(keyboardPointerCell(), -1);
    EXPECT_TRUE(settings.noMonsters.isEmpty());
    EXPECT_EQ(settings.miscPage, 1);
}

// The pointer shows as the DOS mouse pointer does: the cell's colours
// inverted, the intensity and blink bits dropped.
TEST(KeyboardPointer, ThePointerShowsTheCellInverted) {
    GameDirectory dir({"DOOM.EXE"});
    dir.run(keyboardRun("key PgDn\nkey PgUp\nkey Up\nkey Up\nkey Up\nkey Shift-Tab\nshow\n"));
    std::string output = dir.output();
    std::istringstream lines(output.substr(output.find("screen\n")));
    std::string line;
    for (int i = 0; i <= 25 + 14; ++i) std::getline(lines, line);
    // Row 14, column 42: the yellow-on-red "[" of No Monsters, as blue on
    // cyan; the white-on-red cell beside it as it is.
    EXPECT_EQ(line.substr(2 * 41, 2), "31");
    EXPECT_EQ(line.substr(2 * 42, 2), "4F");
}
