// The savegame screen, opened with a right click on "Load Savegame:", over
// savegame files with known bytes.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>

using namespace zolt;

namespace fs = std::filesystem;

namespace {
// Coordinates in scripts count from 1, column first: this is column 50, row 15.
const std::string openScreen = "click right 50 15\n";
// Slot n stands on row 10 + n, so slots 0 to 5 take rows 10 to 15; column 40 lies in the
// description column.
std::string chooseSlot(int slot) { return "click left 40 " + std::to_string(10 + slot) + "\n"; }
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

// A savegame's first bytes: the description, NUL-padded to 24 bytes, then
// the level bytes at their offsets.
std::string savegame(const std::string& description, int at41, int at42, int at44 = 0) {
    // A description of 24 characters fills its field and leaves no NUL in it, which one of the
    // cases below uses.
    std::string bytes = description;
    bytes.resize(std::max<size_t>(bytes.size(), 24), '\0');
    // Offsets 41, 42 and 44 must exist before they are written, and the rest of the 50 bytes stays
    // zero.
    bytes.resize(50, '\0');
    // The cast may make a value above 127 negative, but the byte keeps its bits: 255 is stored as
    // 0xFF.
    bytes[41] = static_cast<char>(at41);
    bytes[42] = static_cast<char>(at42);
    bytes[44] = static_cast<char>(at44);
    return bytes;
}

// The description (from column 29) and level (from column 56) of a slot row.
std::string description(int slot) {
    // The 24 cells from column 29 end at column 52, just before the line that separates the level.
    std::string text = screenText(29, 10 + slot, 24);
    // On a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
    // erased and an empty description compares equal to "".
    return text.erase(text.find_last_not_of(' ') + 1);
}
std::string level(int slot) {
    // Seven cells are just enough for the longest level expected here, "MAP 255".
    std::string text = screenText(56, 10 + slot, 7);
    return text.erase(text.find_last_not_of(' ') + 1);
}
}  // namespace

// The bytes that give the level depend on the game. DOOM and HERETIC take both 41 and 42, so 2 and
// 5 show as E2M5; DOOM2 takes 42 alone, so 1 and 12 show as MAP 12; HEXEN takes 44, so its 9s are
// ignored and 3 shows as MAP 3. A carriage return or 0x1A cuts the description, lower-case file
// names are found too, and DOOM level bytes such as 100 and 200 make the slot unreadable.
TEST(SavegameScreen, ShowsEachGamesSlotsWithDescriptionAndLevel) {
    const struct {
        const char* game;
        const char* file;
        std::string bytes;
        const char* description;
        const char* level;
    } cases[] = {
        {"DOOM.EXE", "DOOMSAV0.DSG", savegame("hangar", 2, 5), "hangar", "E2M5"},
        {"DOOM2.EXE", "doomsav0.dsg", savegame("entryway", 1, 12), "entryway", "MAP 12"},
        {"HERETIC.EXE", "HTICSAV0.HSG", savegame("the docks", 3, 9), "the docks", "E3M9"},
        {"HEXEN.EXE", "hexndata/hex0.hxs", savegame("winnowing hall", 9, 9, 3), "winnowing hall",
         "MAP 3"},
        {"DOOM.EXE", "DOOMSAV0.DSG", savegame(std::string(24, 'x'), 1, 1), "xxxxxxxxxxxxxxxxxxxxxxx",
         "E1M1"},
        {"DOOM.EXE", "DOOMSAV0.DSG", savegame("two\rlines", 1, 2), "two", "E1M2"},
        {"DOOM.EXE", "DOOMSAV0.DSG", savegame("end\x1A" "more", 1, 2), "end", "E1M2"},
        {"DOOM2.EXE", "DOOMSAV0.DSG", savegame("", 0, 255), "", "MAP 255"},
        {"DOOM.EXE", "DOOMSAV0.DSG", savegame("odd", 100, 200), "<unreadable>", "-----"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.description);
        GameDirectory dir({c.game});
        // HEXEN keeps its savegames in a subdirectory; for the other games the parent is the game
        // directory itself and nothing is created.
        fs::create_directories((dir.path() / c.file).parent_path());
        dir.write(c.file, c.bytes);
        // 124 means that the program was still running when the script ended, so the savegame
        // screen is what the checks below read.
        ASSERT_EQ(dir.run(openScreen), 124);
        EXPECT_EQ(description(0), c.description);
        EXPECT_EQ(level(0), c.level);
        // Each case writes a file for slot 0 alone, so the other five rows must show the
        // placeholders.
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(description(slot), "<empty>");
            EXPECT_EQ(level(slot), "-----");
        }
    }
}

TEST(SavegameScreen, Layout) {
    GameDirectory dir({"DOOM2.EXE"});
    ASSERT_EQ(dir.run(openScreen), 124);
    // The frame spans columns 20 to 63: two border cells around 42, which are the three columns of
    // 6, 25 and 9 cells and the two lines between them.
    expectCells({
        {20, 5, "╔" + repeated("═", 42) + "╗", yellowOnRed},
        {30, 6, "SELECT SAVEGAME TO LOAD", yellowOnRed},
        {20, 7, "╟" + repeated("─", 6) + "┬" + repeated("─", 25) + "┬" + repeated("─", 9) + "╢",
         yellowOnRed},
        {20, 8, "║ Slot │ Description", yellowOnRed},
        {53, 8, "│ Level # ║", yellowOnRed},
        {20, 9, "╟" + repeated("─", 6) + "┼" + repeated("─", 25) + "┼" + repeated("─", 9) + "╢",
         yellowOnRed},
        {20, 10, "║  #0  │", yellowOnRed},
        {20, 15, "║  #5  │", yellowOnRed},
        {28, 15, " <empty>", colors(10, 4)},
        {56, 15, "-----", colors(10, 4)},
        {20, 16, "╚" + repeated("═", 6) + "╧" + repeated("═", 25) + "╧" + repeated("═", 9) + "╝",
         yellowOnRed},
        {33, 21, " Back to program ", whiteOnGreen},
        {1, 2, repeated(" ", 80), colors(15, 1)},
    });
}

TEST(SavegameScreen, ChoosingASlotHighlightsItAndSetsTheNumberButNotLoading) {
    GameDirectory dir({"DOOM.EXE"});
    dir.write("DOOMSAV1.DSG", savegame("one", 1, 1));
    dir.write("DOOMSAV4.DSG", savegame("four", 4, 4));
    // The second choice replaces the first, so both the new highlight on row 14 and the restored
    // colours on row 11 can be checked.
    ASSERT_EQ(dir.run(openScreen + chooseSlot(1) + chooseSlot(4)), 124);
    EXPECT_EQ(str(settings.savegameNumber), "4");
    EXPECT_EQ(attributeAt(28, 14), colors(1, 7));
    // The highlight covers the description column, 28 to 52; this is its last cell.
    EXPECT_EQ(attributeAt(52, 14), colors(1, 7));
    EXPECT_EQ(attributeAt(56, 14), colors(10, 4)) << "the level keeps its colours";
    EXPECT_EQ(attributeAt(28, 11), colors(10, 4)) << "the slot chosen before is plain again";
    EXPECT_TRUE(settings.loadGame.isEmpty());

    // The same choice again, this time left with Esc, to see what the main screen shows on return.
    ASSERT_EQ(dir.run("wait 1\n" + openScreen + chooseSlot(4) + "key Esc\nwait 1\n"), 124);
    EXPECT_EQ(screenText(61, 15, 1), "4");
    EXPECT_EQ(attributeAt(61, 15), whiteOnRed);
    Video before = *dir.screenAt("fade in");
    // The cells array counts from 0, so [14][60] is column 61 on row 15, the savegame number.
    // Copying it takes the one permitted difference out of the comparison.
    before.cells[14][60] = video.cells[14][60];
    EXPECT_TRUE(sameCells(before, video)) << "only the savegame number is rewritten";
}

TEST(SavegameScreen, EveryClickOnASlotWithoutASavegameBeeps) {
    for (const char* game : {"DOOM2.EXE", "HEXEN.EXE"}) {  // HEXEN: no HEXNDATA at all
        GameDirectory dir({game});
        // A number other than the default shows that a refused click leaves the setting alone.
        dir.write("ZOLT.CFG", configFile({{"savegameNumber", "2"}}));
        std::string script = openScreen;
        for (int slot = 0; slot < 6; ++slot) script += chooseSlot(slot);
        // The two extra clicks fall in the slot column of slot 2 and the level column of slot 3.
        // With one click on each of the six slots that makes eight, and each must beep.
        ASSERT_EQ(dir.run(script + "click left 22 12\nclick left 61 13\n"), 124) << game;
        size_t beeps = 0;
        // Stepping one past the start of a match lets the next search find the following beep
        // instead of the same one.
        for (size_t at = 0; (at = dir.output().find("tone 100 100\npause 100\n", at)) != std::string::npos; ++at)
            ++beeps;
        EXPECT_EQ(beeps, 8u) << game;
        EXPECT_EQ(str(settings.savegameNumber), "2") << game;
    }
}

TEST(SavegameScreen, UnreadableFilesAreShownAsSuchAndCannotBeChosen) {
    GameDirectory dir({"HEXEN.EXE"});
    // This also creates HEXNDATA, which the entries below need.
    fs::create_directories(dir.path() / "HEXNDATA" / "HEX1.HXS");      // a directory, not a file
    // Cut to 44 bytes, the file ends at offset 43, one short of HEXEN's level byte.
    dir.write("HEXNDATA/HEX2.HXS", savegame("short", 1, 1).substr(0, 44));  // level byte missing
    // 45 bytes are just enough: the last one, at offset 44, is the level 7.
    dir.write("HEXNDATA/HEX3.HXS", savegame("whole", 1, 1, 7).substr(0, 45));
    // Special files that a shared directory may hold: opening the FIFO
    // would wait for a writer, the device reads as any bytes.
    mkfifo((dir.path() / "HEXNDATA" / "HEX4.HXS").c_str(), 0600);
    fs::create_symlink("/dev/zero", dir.path() / "HEXNDATA" / "HEX5.HXS");
    ASSERT_EQ(dir.run(openScreen + chooseSlot(1) + chooseSlot(2) + chooseSlot(3)), 124);
    EXPECT_EQ(description(1), "<unreadable>");
    EXPECT_EQ(description(2), "<unreadable>");
    EXPECT_EQ(level(2), "-----");
    EXPECT_EQ(description(4), "<unreadable>");
    EXPECT_EQ(description(5), "<unreadable>");
    EXPECT_EQ(description(3), "whole");
    EXPECT_EQ(level(3), "MAP 7");
    EXPECT_EQ(str(settings.savegameNumber), "3");
    // Slots 1 and 2 each give a tone and a pause; slot 3 is accepted and gives the pause without a
    // tone.
    EXPECT_NE(dir.output().find("tone 100 100\npause 100\ntone 100 100\npause 100\npause 100\n"),
              std::string::npos);
}

TEST(SavegameScreen, ThePointerStaysInTheFrameUntilTheScreenIsLeft) {
    GameDirectory dir({"DOOM.EXE"});
    // With a savegame in slot 3, a click that reached row 13 would change the number to 3 and
    // could not go unnoticed.
    dir.write("DOOMSAV3.DSG", savegame("three", 1, 3));
    // Beside the frame the pointer stops at its edge, outside the slots.
    ASSERT_EQ(dir.run(openScreen + "click left 5 13\nclick left 75 13\nclick left 40 25\n"), 124);
    EXPECT_EQ(settings.savegameNumber[0], '0');
    // A refused click and an accepted one both pause for 100, so no such pause means that no slot
    // took a click.
    EXPECT_EQ(dir.output().find("pause 100"), std::string::npos);
    // The click that opened the screen, held on, chooses nothing: the reset
    // has put the pointer on slot 3.
    ASSERT_EQ(dir.run("click right 50 15 300\n"), 124);
    EXPECT_EQ(settings.savegameNumber[0], '0');
    EXPECT_EQ(attributeAt(28, 13), colors(10, 4));
    // Back, then Quit: the main screen's buttons can be reached again.
    ASSERT_EQ(dir.run(openScreen + "click left 40 21\nclick left 74 22\n"), 0);
}
