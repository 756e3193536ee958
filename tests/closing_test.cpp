// The closing screen: drawn in the dark, faded in, then the settings saved.
#include "settings/logo.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
// Each test gets a fresh directory and a complete run that Esc ends at once, so video then holds
// the final screen the checks look at.
struct ClosingScreen : ::testing::Test {
    GameDirectory dir{"DOOM.EXE"};
    void SetUp() override { ASSERT_EQ(dir.run("key Esc\n"), 0); }
};

// Takes a string because one box character is several bytes in UTF-8, which the fill constructor
// of std::string cannot repeat.
std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}
}  // namespace

TEST_F(ClosingScreen, DottedFrame) {
    // The width adds up to 80: 2 characters for the corner, 15 pieces of 5, and 3 at the end.
    EXPECT_EQ(screenText(1, 1, 80), "┌ " + repeated("· ── ", 15) + "· ┐");
    EXPECT_EQ(screenText(1, 23, 80), "└ " + repeated("· ── ", 15) + "· ┘");
    for (int row = 2; row <= 21; ++row) {
        // Even rows carry a dot in colour 4, odd rows a bar in colour 1; row 22 has no side piece.
        std::string side = row % 2 == 0 ? "·" : "│";
        EXPECT_EQ(screenText(1, row, 1), side) << row;
        EXPECT_EQ(screenText(80, row, 1), side) << row;
        EXPECT_EQ(attributeAt(80, row), colors(row % 2 == 0 ? 4 : 1, 0)) << row;
    }
    EXPECT_EQ(screenText(1, 22, 1), " ");
    EXPECT_EQ(attributeAt(1, 1), colors(1, 0));
    EXPECT_EQ(attributeAt(3, 1), colors(4, 0));
    EXPECT_EQ(attributeAt(5, 23), colors(1, 0));
}

TEST_F(ClosingScreen, LogoSloganAndBox) {
    EXPECT_EQ(screenText(31, 5, 5), "v2.80");
    EXPECT_EQ(screenText(3, 6, 33), "tHΣ uLtImÆtΣ MuLtIpLÆYΣR lÆuNcHΣR");
    for (int row = 2; row <= 6; ++row) EXPECT_EQ(attributeAt(3, row), colors(2, 0)) << row;
    EXPECT_EQ(screenText(51, 2, 28), "╔" + repeated("═", 26) + "╗");
    EXPECT_EQ(screenText(51, 4, 28), "╟" + repeated("─", 26) + "╢");
    EXPECT_EQ(screenText(51, 9, 28), "╚" + repeated("═", 26) + "╝");
    EXPECT_EQ(attributeAt(60, 6), colors(7, 1));
    EXPECT_EQ(screenText(3, 10, 2), "■ ");
    EXPECT_EQ(attributeAt(3, 10), colors(5, 0));
    EXPECT_EQ(attributeAt(3, 9), colors(14, 0));
}

TEST_F(ClosingScreen, LeavesTheVisibleCursorOnRow24ForThePrompt) {
    EXPECT_EQ(video.cursorShape, cursorUnderline);
    // The video position counts from 0 while screen coordinates count from 1, hence the added 1.
    EXPECT_EQ(video.cursorColumn + 1, 1);
    EXPECT_EQ(video.cursorRow + 1, 24);
    EXPECT_EQ(screenText(1, 24, 80), std::string(80, ' '));
    EXPECT_EQ(screenText(1, 25, 80), std::string(80, ' '));
}

TEST_F(ClosingScreen, IsDrawnInTheDarkAndSavedAfterItIsVisible) {
    // The first fade in belongs to the main screen, the second to the closing screen. The captured
    // copy shows what was already drawn when the fade began, not what the run left at its end.
    const Video* drawn = dir.screenAt("fade in", 2);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(screenText(*drawn, 31, 5, 5), "v2.80") << "complete before the fade in starts";
    EXPECT_EQ(dir.pointerHideLevelAt("fade in", 2), 1) << "the pointer stays hidden";
    EXPECT_TRUE(dir.exists("ZOLT.CFG"));
}
