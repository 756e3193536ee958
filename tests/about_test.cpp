// The about screen, opened with "About Prog".
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace zolt;

namespace {
// Column 45 of row 24 lies inside the "About Prog" button, whose 12 characters start at column 39.
const std::string openScreen = "click left 45 24\n";
}  // namespace

TEST(AboutScreen, ShowsItsFrameAndTextsOnBlack) {
    GameDirectory dir({"DOOM.EXE"});
    ASSERT_EQ(dir.run(openScreen), 124);
    // The frame is 46 columns wide, 18 to 63, which leaves 17 blank columns on either side.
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

// The first run sends input that must not close the screen; the second adds the leaving input and
// compares the result with the start.
TEST(AboutScreen, OnlyTheRightButtonAndEscLeaveItAndTheMainScreenIsBackExactly) {
    for (const char* leave : {"click right 5 5\n", "key Esc\n"}) {
        GameDirectory dir({"HERETIC.EXE"});
        ASSERT_EQ(dir.run("wait 1\n" + openScreen + "click left 40 12\ntype a\nkey Enter\nkey F1\nwait 1\n"),
                  124);
        EXPECT_EQ(screenText(20, 4, 12), "Version 2.80") << "still shown";
        ASSERT_EQ(dir.run("wait 1\n" + openScreen + "click left 40 12\ntype a\n" + leave + "wait 1\n"), 124);
        // The main screen is drawn completely before its fade in, so the cells captured at that
        // moment are the reference for what has to come back.
        EXPECT_TRUE(sameCells(*dir.screenAt("fade in"), video)) << leave;
        // The expected ending is 18 characters long: 10 for the pause line and 8 for the running
        // line, line ends included.
        EXPECT_EQ(dir.output().substr(dir.output().size() - 18), "pause 400\nrunning\n") << leave;
        // The pointer reaches the Quit button again.
        ASSERT_EQ(dir.run(openScreen + leave + "click left 74 22\n"), 0) << leave;
    }
}

// Keyboard mode: the pointer to "About Prog", Enter to open it. There a left press (Enter, Space) does what a left click does,
// nothing, and lets go; Backspace, the right button, and Esc leave it, and
// it stays closed. Each run in a child of its own, which a hang would not
// outlast.
TEST(AboutScreen, InKeyboardModeTheLeftKeysDoNothingAndBackspaceAndEscLeave) {
    // End: the last stop, ID Setup; two back, About Prog.
    std::string toAbout = "mouse off\narg /keyb\nkey End\nkey Shift-Tab\nkey Shift-Tab\nkey Enter\nwait 300\n";
    const struct {
        const char* what;
        const char* keys;
    } cases[] = {
        {"Enter, then Backspace", "key Enter\nwait 300\nkey Backspace\n"},
        {"Space, then Backspace", "key Space\nwait 300\nkey Backspace\n"},
        {"Enter and Backspace at once", "key Enter\nkey Backspace\n"},
        {"Enter, then Esc", "key Enter\nkey Esc\n"},
        {"Esc alone", "key Esc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir({"DOOM2.EXE"});
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10);
            if (dir.run(toAbout + "key Enter\nwait 300\n") != 124 ||
                screenText(20, 4, 12) != "Version 2.80")
                _exit(2);  // a left press closed it
            int code = dir.run(toAbout + c.keys + "wait 600\n");
            bool closed = screenText(20, 4, 12) != "Version 2.80" &&
                          screenText(1, 24, 80).find("About Prog") != std::string::npos;
            int ended = closed ? dir.run(toAbout + c.keys + "wait 600\nkey Esc\n") : -1;
            _exit(code == 124 && closed && ended == 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status)          ? "hung"
                : WEXITSTATUS(status) == 2 ? "a left press closed it"
                                           : "About still open, or Esc did not end the program");
    }
}
