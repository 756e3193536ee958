// The custom parameters screen, opened with "Add Parameters".
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
// The button on the main screen; each script must begin with it, as the rows below mean something
// else there.
const std::string openScreen = "click left 25 24\n";
// A right click opens the text entry of a row, a left click flips its flag. Parameter n stands in
// row 6 + 2 * n, so row 14 is parameter 4, which is index 3 in the settings.
std::string editRow(int row) { return "click right 30 " + std::to_string(row) + "\n"; }
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }
const std::string check = "\xFB";

// Each test gets a new directory, but the runs within one test share it, with the files written
// before them.
struct ParametersScreen : ::testing::Test {
    GameDirectory dir{"DOOM.EXE"};
};
}  // namespace

// The first byte of a config value is the flag and the rest is the text, so " -NOJOY" shows
// parameter 3 unmarked in row 12. The rows between the parameters are blank.
TEST_F(ParametersScreen, ShowsTheFiveParametersInTheirFrame) {
    dir.write("ZOLT.CFG", configFile({{"param1", check + "-DEVPARM"}, {"param3", " -NOJOY"}}));
    ASSERT_EQ(dir.run(openScreen), 124);
    expectCells({
        {14, 5, "╔" + repeated("═", 53) + "╗", yellowOnRed},
        {14, 6, "║", yellowOnRed},
        {24, 6, "Select parameters to enable/disable", yellowOnRed},
        {14, 7, "╟" + repeated("─", 53) + "╢", yellowOnRed},
        {14, 17, "╚" + repeated("═", 53) + "╝", yellowOnRed},
        {16, 8, "[", yellowOnRed},
        {17, 8, "√", whiteOnRed},
        {18, 8, "]", yellowOnRed},
        {20, 8, "-DEVPARM", whiteOnRed},
        {16, 9, "   ", yellowOnRed},
        {17, 12, " ", whiteOnRed},
        {20, 12, "-NOJOY", whiteOnRed},
        {16, 16, "[", yellowOnRed},
        {18, 16, "]", yellowOnRed},
        {33, 21, " Back to program ", whiteOnGreen},
        {50, 21, "▄", blackOnBlue},
        {34, 22, repeated("▀", 17), blackOnBlue},
        {1, 20, repeated(" ", 80), colors(15, 1)},
    });
}

// The clicks at columns 15 and 67 hit parameters 1 and 2, one switched on and one off. Row 9 lies
// between them, so the third click changes nothing.
TEST_F(ParametersScreen, ALeftClickFlipsTheFlagOfItsRowAndPausesAnywhereInTheColumns) {
    dir.write("ZOLT.CFG", configFile({{"param2", check + "-X"}}));
    // Parameter 1's flag is empty in the file: the first click sets it.
    ASSERT_EQ(dir.run(openScreen + "click left 15 8\nclick left 67 10\nclick left 40 9\n"), 124);
    EXPECT_EQ(str(settings.paramFlag[0]), check);
    EXPECT_EQ(str(settings.paramFlag[1]), " ");
    EXPECT_EQ(screenText(17, 8, 1), "√");
    EXPECT_EQ(screenText(17, 10, 1), " ");
    // The three pauses must follow each other directly and come last before the running line, one
    // for each click.
    EXPECT_NE(dir.output().find("pause 300\npause 300\npause 300\nrunning"), std::string::npos)
        << "a click between rows pauses too";
}

// Characters outside the set are dropped one by one while the rest stays: "a/b=c+d" becomes ABCD.
// A blank belongs to the set, even at the end. The entry holds 47 characters, so 50 typed ones
// leave 47.
TEST_F(ParametersScreen, TheEntryTakesItsCharacterSetAndUpperCasesOnEnter) {
    const struct {
        const char* what;
        std::string keys;
        std::string stored;
    } cases[] = {
        {"letters are upper-cased", "type -nomonsters\nkey Enter\n", "-NOMONSTERS"},
        {"characters outside the set are dropped", "type a/b=c+d:\\.9 \nkey Enter\n", "ABCD:\\.9 "},
        {"a 48th character is refused", "type " + std::string(50, 'x') + "\nkey Enter\n",
         std::string(47, 'X')},
        {"Esc empties the entry and typing goes on", "type old\nkey Esc\ntype new\nkey Enter\n", "NEW"},
        {"an extended key types nothing", "type a\nkey Up\nkey Del\nkey F10\ntype b\nkey Enter\n", "AB"},
        {"Backspace removes the last character", "type abc\nkey Backspace\nkey Enter\n", "AB"},
    };
    // Parameter 4 is empty again at the start of each case, although the directory is shared,
    // because a script that ends inside the screen stores nothing in the config file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(dir.run(openScreen + editRow(14) + c.keys), 124);
        EXPECT_EQ(str(settings.paramText[3]), c.stored);
        // Comparing all 47 cells, padded with blanks, finds characters that a longer text left
        // behind, for example after Esc.
        EXPECT_EQ(screenText(20, 14, 47), c.stored + std::string(47 - c.stored.size(), ' '));
        // White on red and a hidden cursor are the signs that Enter has closed the entry.
        EXPECT_EQ(attributeAt(20, 14), whiteOnRed);
        EXPECT_EQ(video.cursorShape, cursorHidden);
    }
}

// Where the host names files as Unix does, a parameter may name one: it
// keeps its case and takes "/"; the rest of the set stays.
TEST_F(ParametersScreen, OnUnixNamesTheEntryKeepsCaseAndTakesSlashes) {
    ASSERT_EQ(dir.run("names unix\n" + openScreen + editRow(14) +
                      "type -config /home/Me/my.cfg=+\nkey Enter\n"),
              124);
    EXPECT_EQ(str(settings.paramText[3]), "-config /home/Me/my.cfg");
    EXPECT_EQ(screenText(20, 14, 23), "-config /home/Me/my.cfg");
}

// The old text can be edited at once: three Backspaces turn -TURBO into -TU. The black field
// covers the full length of 47, columns 20 to 66, not just the text.
TEST_F(ParametersScreen, TheEntryStartsWithTheTextAndTypesWhiteOnBlack) {
    dir.write("ZOLT.CFG", configFile({{"param5", " -TURBO"}}));
    ASSERT_EQ(dir.run(openScreen + editRow(16) + "key Backspace\nkey Backspace\nkey Backspace\n"), 124);
    EXPECT_EQ(screenText(20, 16, 5), "-TU  ");
    EXPECT_EQ(attributeAt(20, 16), whiteOnBlack);
    EXPECT_EQ(attributeAt(66, 16), whiteOnBlack);
    EXPECT_EQ(video.cursorShape, cursorUnderline);
    EXPECT_NE(dir.output().find("tone 100 10\ntone 100 10\ntone 100 10\n"), std::string::npos);

    // Row 9 is between two parameters and row 17 is the bottom of the frame.
    ASSERT_EQ(dir.run(openScreen + editRow(9) + editRow(17) + "wait 1\n"), 124);
    EXPECT_EQ(video.cursorShape, cursorHidden) << "no entry between or below the rows";
}

// The key still sounds, but there is no character to remove, and Enter stores the empty text.
TEST_F(ParametersScreen, BackspaceOnAnEmptyEntryOnlyClicks) {
    ASSERT_EQ(dir.run(openScreen + editRow(8) + "key Backspace\nkey Enter\n"), 124);
    EXPECT_NE(dir.output().find("tone 100 10\n"), std::string::npos);
    EXPECT_TRUE(settings.paramText[0].isEmpty());
}

// Both ways out must keep the edits; Esc here does not undo them. The second pass also expects a
// set flag after one click, so it relies on the first pass not having saved.
TEST_F(ParametersScreen, BackAndEscKeepTheChangesAndBringTheMainScreenBack) {
    for (const char* leave : {"click left 40 21\n", "key Esc\n"}) {
        ASSERT_EQ(dir.run("wait 1\n" + openScreen + "click left 30 8\n" + editRow(10) +
                          "type -fast\nkey Enter\n" + leave + "wait 1\n"),
                  124)
            << leave;
        // The screen at the fade in is the main screen before the click; each of its cells must be
        // back, so nothing of the parameters screen remains.
        EXPECT_TRUE(sameCells(*dir.screenAt("fade in"), video)) << leave;
        EXPECT_EQ(str(settings.paramFlag[0]), check) << leave;
        EXPECT_EQ(str(settings.paramText[1]), "-FAST") << leave;
    }
    // The first Esc leaves the screen and the second the program, hence the result 0. Only then is
    // the config file written, with the flag byte and no text after it.
    ASSERT_EQ(dir.run(openScreen + "click left 40 8\nkey Esc\nkey Esc\n"), 0);
    EXPECT_NE(dir.read("ZOLT.CFG").find("Parameter 1        = \xFB\r\n"), std::string::npos);
}
