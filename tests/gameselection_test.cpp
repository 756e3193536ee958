// The game panel as the user clicks it: digit rows, the map entry and arrows,
// the game type and HEXEN class rings, each followed by the level names.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// Counts whole lines, by the newline in the search and the look at the character before the match:
// "pause 130" is found neither in "pause 1300" nor in the tail of a longer line.
int countOf(const std::string& output, const std::string& line) {
    int count = 0;
    for (size_t at = output.find(line + "\n"); at != std::string::npos;
         at = output.find(line + "\n", at + 1))
        if (at == 0 || output[at - 1] == '\n') ++count;
    return count;
}

std::string clicks(int column, int row, int times) {
    std::string script;
    for (int i = 0; i < times; ++i)
        script += "click left " + std::to_string(column) + " " + std::to_string(row) + "\n";
    return script;
}
}  // namespace

TEST(GameSelection, DigitRowsChooseTheDigitClickedAndMarkIt) {
    struct DigitCase {
        const char* game;
        int column, row;
        const TextBase* setting;
        const char* stored;
        ExpectedCells rowCells;
        ExpectedCells names;
    };
    // A digit takes three cells, so each digit starts three columns after the one before it. The
    // HERETIC.EXE episodes start at column 22, which puts column 38 in the sixth group, 37 to 39,
    // hence "6". The first case looks at the neighbours 1 and 2 of the chosen 3, which must be
    // unmarked; the others look at the chosen digit itself, white on black.
    const DigitCase cases[] = {
        {"DOOM.EXE", 35, 8, &settings.episode, "3",
         {28, 8, " 1  2 ", whiteOnRed}, {13, 17, "Inferno", cyanOnRed}},
        {"DOOM.EXE", 39, 8, &settings.episode, "4", {37, 8, " 4 ", whiteOnBlack}, {13, 17, "Thy Flesh", cyanOnRed}},
        {"HERETIC.EXE", 38, 8, &settings.episode, "6", {37, 8, " 6 ", whiteOnBlack}, {13, 17, "   ", cyanOnRed}},
        {"HERETIC.EXE", 22, 8, &settings.episode, "1", {22, 8, " 1 ", whiteOnBlack}, {13, 17, "City", cyanOnRed}},
        {"DOOM.EXE", 31, 11, &settings.mission, "7", {31, 11, " 7 ", whiteOnBlack}, {13, 18, "Computer Station", cyanOnRed}},
        {"HERETIC.EXE", 28, 10, &settings.mission, "1", {28, 10, " 1 ", whiteOnBlack}, {13, 18, "The Docks", cyanOnRed}},
        {"DOOM2.EXE", 37, 13, &settings.skill, "5", {37, 13, " 5 ", whiteOnBlack}, {13, 19, "NIGHTMARE", cyanOnRed}},
    };
    for (const DigitCase& digit : cases) {
        SCOPED_TRACE(std::string(digit.game) + " column " + std::to_string(digit.column));
        EXPECT_EQ(runMainScreen(digit.game, {}, clicks(digit.column, digit.row, 1)), 124);
        EXPECT_EQ(std::string(digit.setting->data(), digit.setting->length()), digit.stored);
        expectCells({digit.rowCells, digit.names});
    }
    // The mission mark moves between its two rows.
    EXPECT_EQ(runMainScreen("DOOM.EXE", {{"mission", "7"}}, clicks(29, 10, 1)), 124);
    // Row 11 has to be red throughout, the 7 included, or the old mark would have stayed. On row
    // 10 digit 1 starts at column 28, after three blank cells.
    expectCells({{25, 10, "   ", whiteOnRed}, {28, 10, " 1 ", whiteOnBlack},
                 {31, 10, " 2  3  4 ", whiteOnRed}, {25, 11, " 5  6  7  8  9 ", whiteOnRed}});
}

TEST(GameSelection, HexenClassRingDependsOnTheGameType) {
    struct RingCase {
        const char* gameType;
        int clicks;
        const char* stored;
        const char* shown;
    };
    // The cooperative ring has three classes, so the third click is back at class 0. In both
    // deathmatch types a random class comes after them, and it takes a fourth click. The names are
    // padded on the left to seven cells, which also catches letters left over from a longer name.
    const RingCase cases[] = {
        {"-COOPERATIVE", 1, "-CLASS 1", " Cleric"}, {"-COOPERATIVE", 2, "-CLASS 2", "   Mage"},
        {"-COOPERATIVE", 3, "-CLASS 0", "Fighter"}, {"-DEATHMATCH", 3, "-RANDCLASS", " Random"},
        {"-DEATHMATCH -ALTDEATH", 3, "-RANDCLASS", " Random"},
        {"-DEATHMATCH -ALTDEATH", 4, "-CLASS 0", "Fighter"},
    };
    for (const RingCase& ring : cases) {
        SCOPED_TRACE(std::string(ring.gameType) + " x" + std::to_string(ring.clicks));
        EXPECT_EQ(runMainScreen("HEXEN.EXE", {{"gameType", ring.gameType}}, clicks(20, 10, ring.clicks)), 124);
        EXPECT_EQ(settings.hexenClass, ring.stored);
        expectCells({{32, 10, ring.shown, whiteOnRed}});
    }
    // The skill names follow the class.
    EXPECT_EQ(runMainScreen("HEXEN.EXE", {{"gameType", "-DEATHMATCH"}, {"skill", "1"}}, clicks(20, 10, 3)), 124);
    expectCells({{13, 19, "Squire/Altar Boy/Apprentia ", cyanOnRed}});
}

TEST(GameSelection, GameTypeRingPerGame) {
    struct TypeCase {
        const char* game;
        int clicks;
        const char* stored;
        const char* shown;
    };
    // DOOM.EXE starts from cooperative and is back there on the third click. The ring is shorter
    // in HERETIC.EXE, where the first click already gives DeathMatch 2.0, and in HEXEN.EXE, where
    // the second is back at cooperative.
    const TypeCase cases[] = {
        {"DOOM.EXE", 1, "-DEATHMATCH", "    DeathMatch"},
        {"DOOM2.EXE", 2, "-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"},
        {"DOOM.EXE", 3, "-COOPERATIVE", "   Cooperative"},
        {"HERETIC.EXE", 1, "-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"},
        {"HEXEN.EXE", 2, "-COOPERATIVE", "   Cooperative"},
    };
    for (const TypeCase& type : cases) {
        SCOPED_TRACE(std::string(type.game) + " x" + std::to_string(type.clicks));
        EXPECT_EQ(runMainScreen(type.game, {}, clicks(30, 15, type.clicks)), 124);
        EXPECT_EQ(settings.gameType, type.stored);
        expectCells({{25, 15, type.shown, whiteOnRed}});
    }
    // Back to cooperative, a random class becomes the Fighter.
    EXPECT_EQ(runMainScreen("HEXEN.EXE", {{"gameType", "-DEATHMATCH -ALTDEATH"}, {"hexenClass", "-RANDCLASS"}},
                            clicks(30, 15, 1)),
              124);
    EXPECT_EQ(settings.gameType, "-COOPERATIVE");
    // The cooperative ring has no random class, so leaving deathmatch must replace it. The blanks
    // after "Warrior" check that a longer line of names is wiped.
    EXPECT_EQ(settings.hexenClass, "-CLASS 0");
    expectCells({{32, 10, "Fighter", whiteOnRed}, {13, 19, "Warrior                    ", cyanOnRed}});
}

TEST(GameSelection, MapArrowsStepWithinTheMapsAndPauseOnlyWhenTheyStep) {
    struct ArrowCase {
        const char* game;
        const char* map;
        const char* script;
        const char* stored;
        ExpectedCells shown;
        int pauses;
    };
    // An arrow pointing beyond the first or last map changes nothing and brings no pause. The
    // blank in "9 " and "6 " checks that the old second digit is erased; "05" is taken as a
    // number, so 6 follows. In the held case the steps fall at 0, 130, 260 and 390 ms and the next
    // would fall at 520, after the release: map 1 becomes 5 with four pauses.
    const ArrowCase cases[] = {
        {"DOOM2.EXE", "10", "click left 19 10\n", "9", {15, 10, "9 ", whiteOnRed}, 1},
        {"DOOM2.EXE", "32", "click left 23 10\n", "32", {15, 10, "32", whiteOnRed}, 0},
        {"DOOM2.EXE", "1", "click left 19 10\n", "1", {15, 10, "1", whiteOnRed}, 0},
        {"DOOM2.EXE", "05", "click left 24 10\n", "6", {15, 10, "6 ", whiteOnRed}, 1},
        {"HEXEN.EXE", "31", "click left 35 8\n", "31", {26, 8, "31", whiteOnRed}, 0},
        {"HEXEN.EXE", "31", "click left 29 8\n", "30", {26, 8, "30", whiteOnRed}, 1},
        // After a typed entry the arrows start from what was typed.
        {"DOOM2.EXE", "1", "click left 10 10\ntype 20\nkey Enter\nclick left 22 10\n", "21",
         {13, 18, "Nirvana", cyanOnRed}, 1},
        {"HEXEN.EXE", "1", "click left 10 8\ntype 20\nkey Enter\nclick left 31 8\n", "19",
         {26, 8, "19", whiteOnRed}, 1},
        // Held for half a second: a step every 130 ms.
        {"DOOM2.EXE", "1", "click left 23 10 500\n", "5", {15, 10, "5 ", whiteOnRed}, 4},
    };
    for (const ArrowCase& arrow : cases) {
        SCOPED_TRACE(std::string(arrow.game) + " map " + arrow.map + ": " + arrow.script);
        // The directory is made here because the pauses are counted in its output. Being local to
        // the loop, it is gone before the next case makes its own.
        GameDirectory dir({arrow.game});
        dir.write("ZOLT.CFG", configFile({{"mapNumber", arrow.map}}));
        EXPECT_EQ(dir.run(arrow.script), 124);
        EXPECT_EQ(settings.mapNumber, arrow.stored);
        expectCells({arrow.shown});
        EXPECT_EQ(countOf(dir.output(), "pause 130"), arrow.pauses);
    }
}

TEST(GameSelection, AHeldDigitRowReselectsEveryClickDelay) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("click left 26 13 500\n"), 124);
    // Selections at 0, 200 and 400 ms bring a pause each; the next would come at 600, after the
    // button is up.
    EXPECT_EQ(countOf(dir.output(), "pause 200"), 3);
    EXPECT_EQ(settings.skill, "1");
}
