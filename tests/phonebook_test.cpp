// The phonebook, opened with its button, over ZOLT.NUM files the tests make.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

using namespace zolt;

namespace fs = std::filesystem;

namespace {
// Opens the list only if ZOLT.NUM is there and can be read; otherwise a message comes first and
// waits for a key.
const std::string openScreen = "click left 60 24\n";
// Rows 7 to 16 show ten entries. Before any scrolling, row 7 is entry 1. A left click selects, a
// right click edits.
std::string selectRow(int row) { return "click left 40 " + std::to_string(row) + "\n"; }
std::string editRow(int row) { return "click right 40 " + std::to_string(row) + "\n"; }
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

// A ZOLT.NUM of the given names and numbers, entry 1 first, in the layout
// the program writes: 80 entries of three lines.
std::string book(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string file;
    // Fills up to 80 entries with empty ones, so the result has 80 * 3 = 240 lines however few
    // names are given, and book({}) is the empty phonebook.
    for (size_t i = 0; i < 80; ++i) {
        if (i < entries.size()) file += entries[i].first + "\r\n" + entries[i].second + "\r\n\r\n";
        else file += "\r\n\r\n\r\n";
    }
    return file;
}

// The list rows as shown: number and name, without the trailing blanks.
std::string listRow(int row) {
    std::string text = screenText(29, row, 23);
    // A row of blanks only gives npos, and npos + 1 is 0, so the whole text is erased and the
    // result is empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The files a run leaves behind are there for the next run of the same test.
struct Phonebook : ::testing::Test {
    GameDirectory dir{"DOOM2.EXE"};
};
}  // namespace

// Only Enter creates the file: x and Esc at the message must leave the directory as it was. The
// second run creates it and opens the list, and the third finds it, so its script needs no Enter
// before the Esc.
TEST_F(Phonebook, AMissingFileIsCreatedAfterEnter) {
    ASSERT_EQ(dir.run(openScreen + "type x\nkey Esc\nwait 1\n"), 124);
    EXPECT_EQ(screenText(1, 1, 38), "ERROR: The file ZOLT.NUM wasn't found!");
    EXPECT_EQ(screenText(1, 2, 35), "Press <RETURN> to create this file!");
    EXPECT_FALSE(dir.exists("ZOLT.NUM"));

    ASSERT_EQ(dir.run(openScreen + "key Enter\nwait 1\n"), 124);
    EXPECT_TRUE(dir.exists("ZOLT.NUM"));
    EXPECT_EQ(listRow(7), "  1.");
    ASSERT_EQ(dir.run(openScreen + "key Esc\nwait 1\n"), 124);
    EXPECT_EQ(dir.read("ZOLT.NUM"), book({}));
}

// Names and numbers are cut to 17 characters, so "Anna Longname Smithers" keeps "Anna Longname
// Smi". The third line of an entry is always written empty, which loses "note", and what the file
// lacks after "Carl" counts as empty.
TEST_F(Phonebook, LeavingRewritesTheFileNormalisedTo240Lines) {
    // A long name and number, a third line that holds text, and a file that
    // ends after entry 3's name without a line end.
    dir.write("ZOLT.NUM", "Anna Longname Smithers\r\n0123456789012345678999\r\nnote\r\n"
                          "Bob\r\n555\r\n\r\nCarl");
    ASSERT_EQ(dir.run(openScreen + "click left 40 20\n"), 124);
    EXPECT_EQ(dir.read("ZOLT.NUM"),
              book({{"Anna Longname Smi", "01234567890123456"}, {"Bob", "555"}, {"Carl", ""}}));
    // Saving must not leave a temporary file beside the phonebook.
    EXPECT_EQ(temporaryFilesIn(dir.path()), std::vector<std::string>{});
}

// A reader that waits for CR LF would take the whole file for a single line; the rewritten file
// has the usual line ends again.
TEST_F(Phonebook, AFileWithLfLineEndsKeepsEveryEntry) {
    dir.write("ZOLT.NUM", "Anna\n111\n\nBert\n222\n\n");
    ASSERT_EQ(dir.run(openScreen + "key Esc\nwait 1\n"), 124);
    EXPECT_EQ(dir.read("ZOLT.NUM"), book({{"Anna", "111"}, {"Bert", "222"}}));
}

// Each row fills the 23 cells inside the box: "  1. Anna" has 9 characters and 14 blanks follow.
// No one is selected yet, so the status line has only its label.
TEST_F(Phonebook, ShowsTheListInItsBox) {
    dir.write("ZOLT.NUM", book({{"Anna", "1"}, {"Bob", "2"}}));
    ASSERT_EQ(dir.run(openScreen), 124);
    expectCells({
        {28, 4, "┌" + repeated("─", 23) + "┐", yellowOnBlue},
        {28, 5, "│       Phonebook       │", yellowOnBlue},
        {28, 6, "├" + repeated("─", 23) + "┤", yellowOnBlue},
        {28, 17, "└" + repeated("─", 23) + "┘", yellowOnBlue},
        {29, 7, "  1. Anna" + repeated(" ", 14), colors(15, 1)},
        {29, 16, " 10." + repeated(" ", 19), colors(15, 1)},
        {54, 7, "↑", yellowOnBlue},
        {54, 16, "↓", yellowOnBlue},
        {31, 20, " Back to main menu ", whiteOnGreen},
        {50, 20, "▄", blackOnBlue},
        {32, 21, repeated("▀", 19), blackOnBlue},
        {1, 24, repeated("─", 80), yellowOnBlue},
        {2, 25, "Selected Person:", yellowOnBlue},
    });
}

// With ten rows and 80 entries the last possible top entry is 71. The first run needs Enter
// because the file is missing; it creates the file, so the second run opens the list at once.
TEST_F(Phonebook, ScrollingStopsAtEntries71To80AndAt1To10) {
    ASSERT_EQ(dir.run(openScreen + "key Enter\nclick left 54 16 10000\n"), 124);
    EXPECT_EQ(listRow(7), " 71.");
    EXPECT_EQ(listRow(16), " 80.");
    ASSERT_EQ(dir.run(openScreen + "click left 54 16 300\nclick left 54 7 10000\n"), 124);
    EXPECT_EQ(listRow(7), "  1.");
}

// Selecting copies the number even when it is empty, so Nonumber clears the call number. An entry
// without a name cannot be selected, though 999 is stored with it. The status text is checked over
// 42 cells, to find remains of a longer one before it.
TEST_F(Phonebook, SelectingAnEntryMakesItsNumberTheCallNumber) {
    dir.write("ZOLT.NUM", book({{"Anna", "555-0101"}, {"", "999"}, {"Nonumber", ""}}));
    dir.write("ZOLT.CFG", configFile({{"callNumber", "old"}}));
    ASSERT_EQ(dir.run(openScreen + selectRow(7)), 124);
    EXPECT_EQ(screenText(19, 25, 42), "Anna, 555-0101" + std::string(28, ' '));
    EXPECT_EQ(str(settings.callNumber), "555-0101");

    ASSERT_EQ(dir.run(openScreen + selectRow(7) + selectRow(8)), 124);
    // The first pause is from the valid selection; the tone and second pause are from the refused
    // one, which leaves Anna selected.
    EXPECT_NE(dir.output().find("pause 300\ntone 100 10\npause 300\n"), std::string::npos)
        << "an entry without a name beeps";
    EXPECT_EQ(screenText(19, 25, 14), "Anna, 555-0101");

    ASSERT_EQ(dir.run(openScreen + selectRow(7) + selectRow(9)), 124);
    EXPECT_EQ(screenText(19, 25, 42), "Nonumber, " + std::string(32, ' '));
    EXPECT_TRUE(settings.callNumber.isEmpty());
}

TEST_F(Phonebook, TheChosenNumberIsShownOnTheMainScreenAfterLeaving) {
    dir.write("ZOLT.NUM", book({{"Anna", "555-0101"}}));
    ASSERT_EQ(dir.run("wait 1\n" + openScreen + selectRow(7) + "key Esc\nwait 1\n"), 124);
    EXPECT_EQ(screenText(62, 10, 17), "         555-0101");
    EXPECT_EQ(attributeAt(62, 10), whiteOnRed);
    // A copy of the main screen as it was before the phonebook. Its call number cells are replaced
    // with the present ones, so the comparison below fails if any other cell has changed.
    Video before = *dir.screenAt("fade in");
    // Columns count from 1 and the cells from 0, so columns 62 to 78 of row 10 are cells[9][61] to
    // [9][77].
    for (int column = 62; column <= 78; ++column) before.cells[9][column - 1] = video.cells[9][column - 1];
    EXPECT_TRUE(sameCells(before, video)) << "only the call number is rewritten";

    // Without the modem panel the number is not shown at all.
    dir.write("ZOLT.CFG", configFile({{"networkDevice", "Serial"}}));
    // The number is stored all the same; only the drawing depends on the device.
    ASSERT_EQ(dir.run("wait 1\n" + openScreen + selectRow(7) + "key Esc\nwait 1\n"), 124);
    EXPECT_TRUE(sameCells(*dir.screenAt("fade in"), video));
    EXPECT_EQ(str(settings.callNumber), "555-0101");
}

// Editing makes the entry's number the call number without selecting it first. Backspace turns
// Anna into Ann, and the name entry drops the "-" and the "/". The number entry keeps its "-" but
// drops the "*", so "*9" adds just the 9.
TEST_F(Phonebook, EditingChangesTheEntryAndTheCallNumber) {
    dir.write("ZOLT.NUM", book({{"Anna", "555-0101"}}));
    // The script is UTF-8, where ü is two bytes; the file must hold its single code page 437 byte,
    // 0x81.
    ASSERT_EQ(dir.run(openScreen + editRow(7) + "key Backspace\ntype e-M\xC3\xBCller/1\nkey Enter\n"
                                                "type *9\nkey Enter\nkey Esc\nwait 1\n"),
              124);
    EXPECT_EQ(dir.read("ZOLT.NUM"), book({{"AnneM\x81ller1", "555-01019"}}));
    EXPECT_EQ(str(settings.callNumber), "555-01019");
}

// Both fields are in one dialog, but only one is typed in at a time: white on blue marks it, and
// the first Enter changes the name's colours and moves on to the number. The second Enter closes
// the dialog.
TEST_F(Phonebook, TheEditDialogTypesTheNameAndThenTheNumber) {
    dir.write("ZOLT.NUM", book({{"Anna", "555"}}));
    ASSERT_EQ(dir.run(openScreen + editRow(7) + "type x\n"), 124);
    expectCells({
        {17, 8, repeated(" ", 45), whiteOnBlack},
        {17, 9, " ╒" + repeated("═", 41) + "╕ ", whiteOnBlack},
        {18, 10, "│ Enter the name   :", whiteOnBlack},
        {39, 10, "Annax" + repeated(" ", 12), colors(15, 1)},
        {60, 10, "│", whiteOnBlack},
        {18, 12, "│ Enter the number :", whiteOnBlack},
        {18, 13, "╘" + repeated("═", 41) + "╛", whiteOnBlack},
        {17, 14, repeated(" ", 45), whiteOnBlack},
    });
    EXPECT_EQ(video.cursorShape, cursorUnderline);
    ASSERT_EQ(dir.run(openScreen + editRow(7) + "key Enter\n"), 124);
    EXPECT_EQ(screenText(39, 10, 4), "Anna");
    EXPECT_EQ(attributeAt(39, 10), colors(10, 0));
    EXPECT_EQ(screenText(39, 12, 3), "555");
}

// Row 8 is the empty entry 2. Confirming it unchanged still copies its number, so the 123 from the
// config is replaced by nothing.
TEST_F(Phonebook, EnterTwiceOnAnEmptyEntryLeavesItEmptyAndEmptiesTheCallNumber) {
    dir.write("ZOLT.NUM", book({{"Anna", "555"}}));
    dir.write("ZOLT.CFG", configFile({{"callNumber", "123"}}));
    ASSERT_EQ(dir.run(openScreen + editRow(8) + "key Enter\nkey Enter\nkey Esc\nwait 1\n"), 124);
    EXPECT_EQ(dir.read("ZOLT.NUM"), book({{"Anna", "555"}}));
    EXPECT_TRUE(settings.callNumber.isEmpty());
    EXPECT_EQ(screenText(62, 10, 17), "           <none>");
}

// An existing file that can't be read must not be treated as a missing one, or Enter would put an
// empty phonebook in its place. The first run answers the message and returns to the main screen;
// the second stops at the message to check its text.
TEST_F(Phonebook, AFileThatCannotBeReadIsLeftAloneAndTheScreenNotOpened) {
    fs::create_directory(dir.path() / "ZOLT.NUM");  // exists, but no file can be read
    ASSERT_EQ(dir.run("wait 1\n" + openScreen + "key Enter\nwait 1\n"), 124);
    EXPECT_TRUE(sameCells(*dir.screenAt("fade in"), video));
    EXPECT_TRUE(fs::is_directory(dir.path() / "ZOLT.NUM"));
    ASSERT_EQ(dir.run(openScreen), 124);
    EXPECT_EQ(screenText(1, 1, 39), "ERROR: The file ZOLT.NUM can't be read!");
}

// A read error after a successful open must not pass for the end of the file: the list would look
// empty, and leaving would save it that way.
TEST_F(Phonebook, AFileWhoseReadingFailsIsLeftAloneAndTheScreenNotOpened) {
    fs::create_symlink("/proc/self/mem", dir.path() / "ZOLT.NUM");  // opens, then fails to read
    ASSERT_EQ(dir.run(openScreen), 124);
    EXPECT_EQ(screenText(1, 1, 39), "ERROR: The file ZOLT.NUM can't be read!");
    ASSERT_EQ(dir.run(openScreen + "key Enter\nwait 1\n"), 124);
    // Reading the link itself, not its target, shows that no new file has taken its place.
    EXPECT_EQ(fs::read_symlink(dir.path() / "ZOLT.NUM"), "/proc/self/mem");
}

TEST_F(Phonebook, AFileThatCannotBeWrittenKeepsTheOldOne) {
    const std::string old = book({{"Anna", "555"}});
    dir.write("ZOLT.NUM", old);
    {
        // Writing fails as long as this object lives, so both runs that save stand inside the
        // block and the checks of the files come after it.
        DiskFull full;
        ASSERT_EQ(dir.run(openScreen + editRow(7) + "type x\nkey Enter\nkey Enter\nkey Esc\nwait 1\n"), 124);
        EXPECT_EQ(screenText(2, 22, 56), "ERROR: ZOLT.NUM can't be written - the changes are lost!");
        // The same steps with one more Enter, which answers the message and goes on to the main
        // screen.
        ASSERT_EQ(dir.run(openScreen + editRow(7) +
                          "type x\nkey Enter\nkey Enter\nkey Esc\nkey Enter\nwait 1\n"),
                  124);
    }
    EXPECT_EQ(dir.read("ZOLT.NUM"), old);
    EXPECT_EQ(temporaryFilesIn(dir.path()), std::vector<std::string>{});
    // The call number was set by the edit, not by the saving, so 555 is shown although the new
    // name is lost.
    EXPECT_EQ(screenText(62, 10, 17), "              555") << "back on the main screen";
}

// Follows a number from the list to the command line: selecting sets the call number, Esc returns
// to the main screen, and the click on row 22 starts the game. SERSETUP.EXE is an empty file, as
// the test looks only at how it is called. With DIAL as connect method, the logged content of the
// command file must hold -DIAL and the chosen number.
TEST_F(Phonebook, TheChosenNumberIsDialled) {
    dir.write("SERSETUP.EXE", "");
    dir.write("ZOLT.NUM", book({{"Anna", "555-0101"}}));
    dir.write("ZOLT.CFG", configFile({{"networkDevice", "Modem"}, {"modemConnect", "DIAL"}}));
    ASSERT_EQ(dir.run(openScreen + selectRow(7) + "key Esc\nclick left 5 22\n"), 124);
    EXPECT_NE(dir.output().find("run SERSETUP.EXE @ZOLTCMD.TMP\n"), std::string::npos) << dir.output();
    EXPECT_NE(dir.output().find("| -DIAL 555-0101\n"), std::string::npos) << dir.output();
}
