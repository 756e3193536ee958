// The main loop as the user drives it: the page button, Quit, Esc and the
// clicks and keys that do nothing.
#include "platform/sim/machine.h"
#include "settings/settings.h"
#include "tests/helpers/gamedir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;

namespace {
// The event lines after the main screen has faded in, up to the end.
std::vector<std::string> loopEvents(const std::string& output) {
    std::vector<std::string> result;
    std::istringstream lines(output);
    std::string line;
    int fadesIn = 0;
    while (std::getline(lines, line)) {
        if (line == "screen") {
            for (int i = 0; i < 50; ++i) std::getline(lines, line);
            continue;
        }
        if (fadesIn >= 1) result.push_back(line);
        if (line == "fade in") ++fadesIn;
    }
    return result;
}

using Events = std::vector<std::string>;
}  // namespace

TEST(MainLoop, ThePageButtonFlipsThePageFromEitherPage) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("click left 70 18\n"), 124);
    EXPECT_EQ(screenText(65, 18, 13), " Page 2 of 2 ");
    EXPECT_EQ(screenText(46, 14, 17), "Load Parameters  ");
    EXPECT_EQ(settings.miscPage, 2);
    // From page 1 the same click also counts for row 18 of page 2: the pointer
    // is hidden and shown once more and 300 ms more pass.
    EXPECT_EQ(loopEvents(dir.output()), (Events{"pause 500", "pause 300", "running"}));

    EXPECT_EQ(dir.run("click left 77 18\nclick right 65 18\n"), 124);
    EXPECT_EQ(screenText(65, 18, 13), " Page 1 of 2 ");
    EXPECT_EQ(screenText(46, 14, 17), "No Monsters      ");
    EXPECT_EQ(loopEvents(dir.output()),
              (Events{"pause 500", "pause 300", "pause 500", "running"}));
}

TEST(MainLoop, AHeldPageButtonRepeatsAtItsPause) {
    GameDirectory dir({"DOOM2.EXE"});
    // Held for 1.2 s: a switch at once; after its 800 ms (500, and 300 for row
    // 18 of page 2) a switch back with 500 ms, after which the button is up.
    EXPECT_EQ(dir.run("click left 66 18 1200\n"), 124);
    EXPECT_EQ(loopEvents(dir.output()), (Events{"pause 500", "pause 300", "pause 500", "running"}));
    EXPECT_EQ(screenText(65, 18, 13), " Page 1 of 2 ");
}

TEST(MainLoop, QuitAndEscEndTheProgramThroughTheClosingScreen) {
    for (const char* script : {"click left 69 22\n", "click right 79 22\n", "key Esc\n",
                               "type abc\nkey F5\nkey Esc\n"}) {
        GameDirectory dir({"HEXEN.EXE"});
        EXPECT_EQ(dir.run(script), 0) << script;
        EXPECT_EQ(loopEvents(dir.output()), (Events{"fade out", "fade in", "exit 0"})) << script;
        EXPECT_TRUE(dir.exists("ZOLT.CFG")) << script;
    }
}

TEST(MainLoop, ClicksBesideTheRegionsAndOtherKeysDoNothing) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("click left 68 22\nclick left 80 22\nclick left 64 18\nclick left 79 18\n"
                      "type q\nkey Enter\nkey Up\nwait 50\n"),
              124);
    EXPECT_EQ(loopEvents(dir.output()), Events{"running"});
    EXPECT_EQ(settings.miscPage, 1);
}

TEST(MainLoop, ThePointerIsShownAndTheCursorHiddenWhileTheLoopWaits) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("click left 70 18\n"), 124);
    EXPECT_EQ(dir.pointerHideLevelAt("pause 500"), 1) << "the status screen: reset hides it";
    EXPECT_EQ(dir.pointerHideLevelAt("pause 500", 2), 0) << "after the page switch";
    EXPECT_EQ(dir.pointerHideLevelAt("running"), 0);
    EXPECT_EQ(video.cursorShape, cursorHidden);
}

TEST(MainLoop, InKeyboardModeMouseClicksDoNothing) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("mouse off\narg /keyb\nclick left 70 18\nclick left 70 22\nkey Esc\n"), 0);
    EXPECT_EQ(loopEvents(dir.output()), (Events{"fade out", "fade in", "exit 0"}));
}

// An entry or a message reads only the keyboard: a click made meanwhile is
// gone when the main loop polls again, as the mouse driver has let go of it.
TEST(MainLoop, AClickWhileOnlyTheKeyboardIsReadIsNotActedOnLater) {
    const struct {
        const char* what;
        const char* script;
    } cases[] = {
        {"Quit while the call number is typed",
         "click left 50 10\ntype 123\nclick left 70 22\nkey Enter\nwait 50\n"},
        {"About while the missing game's message waits",
         "program DOOM.EXE missing\nclick left 5 24\nclick left 45 24\nkey Enter\nwait 50\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir({"DOOM.EXE"});
        EXPECT_EQ(dir.run(c.script), 124);
        Events events = loopEvents(dir.output());
        EXPECT_EQ(std::count(events.begin(), events.end(), "pause 400"), 0) << "About opened";
        EXPECT_EQ(events.back(), "running");
    }
}
