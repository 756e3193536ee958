// The about screen, opened with "About Prog".
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
const std::string openScreen = "click left 45 24\n";
}  // namespace

TEST(AboutScreen, ShowsItsFrameAndTextsOnBlack) {
    GameDirectory dir({"DOOM.EXE"});
    ASSERT_EQ(dir.run(openScreen), 124);
    expectCells({
        {18, 1, "╔" + repeated("═", 44) + "╗", whiteOnBlack},
        {18, 2, "║", whiteOnBlack},
        {31, 2, "───══ QUONDRIX ══───", whiteOnBlack},
        {63, 24, "║", whiteOnBlack},
        {18, 25, "╚═─Press RMB or ESC to leave this screen...─═╝", whiteOnBlack},
        {20, 4, "Version 2.80 of May 3rd 1996", whiteOnBlack},
        {20, 10, "READ THE  GERMAN OR  ENGLISH", whiteOnBlack},
        {49, 10, "README FILES", colors(4, 0)},
        {20, 11, "FOR INFORMATIONS HOW TO USE THIS PROGRAM!", whiteOnBlack},
        {20, 13, "You", colors(4, 0)},
        {20, 18, "DOOM", colors(5, 0)},
        {20, 22, "All", colors(5, 0)},
        {1, 12, repeated(" ", 17), colors(7, 0)},
        {64, 12, repeated(" ", 17), colors(7, 0)},
    });
}

TEST(AboutScreen, OnlyTheRightButtonAndEscLeaveItAndTheMainScreenIsBackExactly) {
    for (const char* leave : {"click right 5 5\n", "key Esc\n"}) {
        GameDirectory dir({"HERETIC.EXE"});
        ASSERT_EQ(dir.run("wait 1\n" + openScreen + "click left 40 12\ntype a\nkey Enter\nkey F1\nwait 1\n"),
                  124);
        EXPECT_EQ(screenText(20, 4, 12), "Version 2.80") << "still shown";
        ASSERT_EQ(dir.run("wait 1\n" + openScreen + "click left 40 12\ntype a\n" + leave + "wait 1\n"), 124);
        EXPECT_TRUE(sameCells(*dir.screenAt("fade in"), video)) << leave;
        EXPECT_EQ(dir.output().substr(dir.output().size() - 18), "pause 400\nrunning\n") << leave;
        // The pointer reaches the Quit button again.
        ASSERT_EQ(dir.run(openScreen + leave + "click left 74 22\n"), 0) << leave;
    }
}
