// The switches of both misc pages as the user clicks them: exclusions, the
// boxes that follow their values, and the values that follow their boxes.
#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// The check mark as UTF-8 text, the form in which the expected screen cells are written.
const std::string mark = "√";
// The same check mark as its code page 437 byte, which is how a flag setting holds it. In a config
// value it stands before the text that belongs to the box: on + "DEMO1" gives a recordFlag that is
// on and the recordName "DEMO1", while a blank in its place, as in " 500", means off.
const std::string on = "\xFB";

// The table keeps the address of a setting, not its text, so it can be built before the run and
// still shows what the clicks left behind.
struct Stored {
    const TextBase* setting;
    std::string value;
};

// An empty config means a start with the defaults. The script holds one input per line, and the
// cells give column and row counted from 1, then the text and its colours.
struct OptionCase {
    const char* what;
    ConfigValues config;
    const char* script;
    std::vector<Stored> stored;
    std::vector<ExpectedCells> cells;
};

// Every case is a run of its own that starts from its own config, so no case depends on the clicks
// of an earlier one.
void runOptions(const std::vector<OptionCase>& cases) {
    for (const OptionCase& option : cases) {
        SCOPED_TRACE(option.what);
        // These scripts end without leaving the program, which gives 124; leaving it with Esc
        // gives 0, as the last run in tests/parameters_test.cpp shows. EXPECT instead of ASSERT
        // lets the remaining cases run after a failure.
        EXPECT_EQ(runMainScreen("DOOM2.EXE", option.config, option.script), 124);
        // Taking the text by its length keeps an empty setting apart from a single blank. The
        // difference counts: a -TIMER style switch is off when empty, a check mark flag is off
        // when it holds " ".
        for (const Stored& stored : option.stored)
            EXPECT_EQ(std::string(stored.setting->data(), stored.setting->length()), stored.value);
        expectCells(option.cells);
    }
}

// Works on its own copy and adds the page, so page2({}) is the second page with the defaults. The
// page decides what a click means: column 44 of row 16 is the timer box on page 1 and the play box
// on page 2.
ConfigValues page2(ConfigValues values) {
    values.push_back({"miscPage", "2"});
    return values;
}
}  // namespace

// A timer value of "0" and a switched-off timer go together. Clicking the box at value 0 opens the
// value entry, and Enter alone leaves 0 and clears the mark; with 15 stored the click just flips
// the box and keeps the 15. The entry starts empty, so Enter alone on a stored 15 gives 0. The
// comparison is by text, which is why "00" leaves the timer on. Turbo values above the limit are
// cut, 300 to 250, and "99 " checks that the third cell is blank.
TEST(MiscOptions, TimerAndTurboFollowTheirValues) {
    runOptions({
        {"timer box with the value 0: Enter alone takes the mark off again", {},
         "click left 44 16\nkey Enter\n", {{&settings.timer, ""}, {&settings.timerValue, "0"}},
         {{43, 16, " ", whiteOnRed}, {53, 16, "0", whiteOnRed}}},
        {"timer box with the value 0: a value keeps it on", {}, "click left 44 16\ntype 15\nkey Enter\n",
         {{&settings.timer, "-TIMER"}, {&settings.timerValue, "15"}},
         {{43, 16, mark, whiteOnRed}, {53, 16, "15", whiteOnRed}}},
        {"timer box with a value flips without an entry", {{"timer", "-TIMER"}, {"timerValue", "15"}},
         "click left 43 16\n", {{&settings.timer, ""}, {&settings.timerValue, "15"}},
         {{43, 16, " ", whiteOnRed}}},
        {"typing a timer value switches the timer on", {}, "click left 53 16\ntype 15\nkey Enter\n",
         {{&settings.timer, "-TIMER"}}, {{43, 16, mark, whiteOnRed}}},
        {"typing nothing there later switches it off", {{"timer", "-TIMER"}, {"timerValue", "15"}},
         "click left 53 16\nkey Enter\n", {{&settings.timer, ""}, {&settings.timerValue, "0"}},
         {{43, 16, " ", whiteOnRed}}},
        {"00 is a value, not 0", {}, "click left 54 16\ntype 00\nkey Enter\n",
         {{&settings.timer, "-TIMER"}, {&settings.timerValue, "00"}}, {{43, 16, mark, whiteOnRed}}},
        {"turbo 300 is stored as 250 and switches turbo on", {}, "click left 78 15\ntype 300\nkey Enter\n",
         {{&settings.turbo, "-TURBO"}, {&settings.turboValue, "250"}},
         {{66, 15, mark, whiteOnRed}, {76, 15, "250", whiteOnRed}}},
        {"turbo box: the value entry opens at once", {}, "click left 70 15\ntype 99\nkey Enter\n",
         {{&settings.turbo, "-TURBO"}, {&settings.turboValue, "99"}},
         {{66, 15, mark, whiteOnRed}, {76, 15, "99 ", whiteOnRed}}},
    });
}

// A refusal applies only to switching on: with respawn and no monsters both on from the file, a
// click still takes one off. Recording and playing exclude each other in the same way. The size
// limit depends on recording, so ending the recording clears its mark too, but the size is a
// separate setting and stays at 500. A size typed without recording is stored, yet the box remains
// empty. The size field is six cells wide, hence "500k  " and "1000k ".
TEST(MiscOptions, SwitchesThatExcludeEachOtherRefuseWithoutDrawing) {
    runOptions({
        {"respawn on: no monsters refuses", {{"respawn", "-RESPAWN"}}, "click left 44 14\n",
         {{&settings.noMonsters, ""}, {&settings.respawn, "-RESPAWN"}},
         {{43, 14, " ", whiteOnRed}, {66, 14, mark, whiteOnRed}}},
        {"respawn off first, then no monsters works", {{"respawn", "-RESPAWN"}},
         "click left 66 14\nclick left 44 14\n",
         {{&settings.noMonsters, "-NOMONSTERS"}, {&settings.respawn, ""}},
         {{43, 14, mark, whiteOnRed}, {66, 14, " ", whiteOnRed}}},
        {"both on from the file: either goes off", {{"respawn", "-RESPAWN"}, {"noMonsters", "-NOMONSTERS"}},
         "click left 44 14\n", {{&settings.noMonsters, ""}, {&settings.respawn, "-RESPAWN"}},
         {{43, 14, " ", whiteOnRed}}},
        {"recording: the play box refuses", page2({{"recordFlag", on + "DEMO1"}}), "click left 44 16\n",
         {{&settings.playFlag, " "}, {&settings.recordFlag, on}}, {{43, 16, " ", whiteOnRed}}},
        {"playing: the record box refuses", page2({{"playFlag", on + "DEMO2"}}), "click left 44 15\n",
         {{&settings.recordFlag, " "}}, {{43, 15, " ", whiteOnRed}, {54, 15, "<none>", whiteOnRed}}},
        {"the size limit needs recording", page2({{"maxDemoFlag", " 500"}}), "click left 66 15\n",
         {{&settings.maxDemoFlag, " "}}, {{66, 15, " ", whiteOnRed}}},
        {"a size entered while not recording leaves the box empty", page2({}),
         "click left 75 15\ntype 500\nkey Enter\n",
         {{&settings.maxDemoFlag, " "}, {&settings.maxDemoSize, "500"}},
         {{66, 15, " ", whiteOnRed}, {74, 15, "500k  ", whiteOnRed}}},
        {"recording off takes the size limit off, the size stays",
         page2({{"recordFlag", on + "DEMO1"}, {"maxDemoFlag", on + "500"}}), "click left 44 15\n",
         {{&settings.recordFlag, " "}, {&settings.maxDemoFlag, " "}, {&settings.maxDemoSize, "500"}},
         {{43, 15, " ", whiteOnRed}, {66, 15, " ", whiteOnRed}, {74, 15, "500k", whiteOnRed}}},
        {"a limit set while recording is kept", page2({{"recordFlag", on + "DEMO1"}}),
         "click left 66 15\ntype 1000\nkey Enter\n",
         {{&settings.maxDemoFlag, on}, {&settings.maxDemoSize, "1000"}},
         {{66, 15, mark, whiteOnRed}, {74, 15, "1000k ", whiteOnRed}}},
    });
}

TEST(MiscOptions, ABoxWithoutItsNameDoesNotStayOn) {
    runOptions({
        {"record box with no name: Enter unchecks it", page2({}), "click left 44 15\nkey Enter\n",
         {{&settings.recordFlag, " "}, {&settings.recordName, ""}},
         {{43, 15, " ", whiteOnRed}, {54, 15, "<none>", whiteOnRed}}},
        {"record box with no name: a name keeps it on", page2({}), "click left 44 15\ntype demo1\nkey Enter\n",
         {{&settings.recordFlag, on}, {&settings.recordName, "DEMO1"}}, {{43, 15, mark, whiteOnRed}}},
        {"a record name switches recording on", page2({}), "click left 56 15\ntype d\nkey Enter\n",
         {{&settings.recordFlag, on}, {&settings.recordName, "D"}}, {{43, 15, mark, whiteOnRed}}},
        {"a play name emptied switches playing off", page2({{"playFlag", on + "DEMO2"}}),
         "click left 52 16\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Enter\n",
         {{&settings.playFlag, " "}, {&settings.playName, ""}},
         {{43, 16, " ", whiteOnRed}, {52, 16, "<none>", whiteOnRed}}},
        {"VFX-1 box with no parameters opens their entry", page2({}),
         "click left 43 18\ntype c:\\vfx\nkey Enter\n", {{&settings.vfxFlag, on}, {&settings.vfxParams, "C:\\VFX"}},
         {{43, 18, mark, whiteOnRed}}},
        {"VFX-1 box with parameters just flips", page2({{"vfxFlag", on + "/X"}}), "click left 43 18\n",
         {{&settings.vfxFlag, " "}, {&settings.vfxParams, "/X"}}, {{43, 18, " ", whiteOnRed}}},
    });
}

// These boxes have no tie to a value. Load savegame stays on with number 0, where the timer would
// go off, and a new number leaves it alone. A click on the label counts as one on the box: column
// 53 of row 18 switches no music, whose mark is in column 43. On page 2, column 60 of row 14 still
// belongs to the left switch and 78 to the right one, but 63 to neither.
TEST(MiscOptions, PlainSwitchesFlipOnePerClick) {
    runOptions({
        {"load savegame box on with savegame 0", {}, "click left 43 15\n",
         {{&settings.loadGame, "-LOADGAME"}, {&settings.savegameNumber, "0"}}, {{43, 15, mark, whiteOnRed}}},
        {"editing the savegame number never changes the box", {}, "click left 62 15\ntype 4\nkey Enter\n",
         {{&settings.loadGame, ""}, {&settings.savegameNumber, "4"}}, {{43, 15, " ", whiteOnRed}}},
        {"fast, no sfx, no music", {}, "click left 66 16\nclick left 44 17\nclick left 53 18\n",
         {{&settings.fast, "-FAST"}, {&settings.noSfx, "-NOSFX"}, {&settings.noMusic, "-NOMUSIC"}},
         {{66, 16, mark, whiteOnRed}, {43, 17, mark, whiteOnRed}, {43, 18, mark, whiteOnRed}}},
        {"no mouse and no joystick, twice and once", page2({}),
         "click left 70 16\nclick left 70 16\nclick left 50 17\n",
         {{&settings.noMouse, ""}, {&settings.noJoy, "-NOJOY"}},
         {{66, 16, " ", whiteOnRed}, {43, 17, mark, whiteOnRed}}},
        {"load parameters and load PWADs", page2({{"pwadsEnabled", "YES"}}),
         "click left 60 14\nclick left 78 14\n",
         {{&settings.paramsEnabled, "YES"}, {&settings.pwadsEnabled, "NO"}},
         {{43, 14, mark, whiteOnRed}, {66, 14, " ", whiteOnRed}}},
        {"row 14 of page 2 between the two parts does nothing", page2({}), "click left 63 14\n",
         {{&settings.paramsEnabled, "NO"}, {&settings.pwadsEnabled, "NO"}}, {}},
    });
}

// The brackets come from the rows of the page shown: a box of one page
// leaves nothing on the other.
TEST(MiscOptions, EachPageShowsTheBracketsOfItsOwnBoxesOnly) {
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        runMainScreen("DOOM2.EXE", {{"miscPage", std::to_string(page)}});
        auto onPage = [page](int column, int row) {
            for (int i = 0; i < miscOptionCount; ++i)
                if (miscOptions[i].page == page && miscOptions[i].column == column &&
                    miscOptions[i].row == row)
                    return true;
            return false;
        };
        std::vector<ExpectedCells> cells;
        for (int i = 0; i < miscOptionCount; ++i) {
            const MiscOption& option = miscOptions[i];
            if (option.page == page) {
                cells.push_back({option.column - 1, option.row, "[", yellowOnRed});
                cells.push_back({option.column + 1, option.row, "]", yellowOnRed});
            } else if (!onPage(option.column, option.row)) {
                cells.push_back({option.column - 1, option.row, "   ", yellowOnRed});
            }
        }
        expectCells(cells);
    }
}
