// Start-up and the ways the program ends, driven as a user does.
#include "platform/keyboardpointer.h"
#include "platform/sim/machine.h"
#include "settings/config.h"
#include "settings/state.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace zolt;

namespace {
// Splits text at each end mark and keeps empty lines between marks. A final mark adds no empty
// line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines(const std::string& text, const std::string& end = "\n") {
    std::vector<std::string> result;
    size_t start = 0;
    // Moving on by the length of the mark steps over both bytes of "\r\n" in the settings file.
    for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        result.push_back(text.substr(start, at - start));
    // Text after the last mark still counts as a line.
    if (start < text.size()) result.push_back(text.substr(start));
    return result;
}

// The machine's events, without the screens that "show" printed.
std::vector<std::string> events(const std::string& output) {
    std::vector<std::string> result;
    std::vector<std::string> all = lines(output);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == "screen") {
            // A printed screen is the word "screen" and 50 more lines. This lands on the last of
            // them and the loop's own step moves past it.
            i += 50;
            continue;
        }
        result.push_back(all[i]);
    }
    return result;
}

std::string rowText(int row) { return screenText(1, row, 80); }
// A row of blanks becomes an empty string, because npos + 1 is 0.
std::string trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }
}  // namespace

TEST(StartUp, QuittingWithEscFadesToTheClosingScreenAndWritesTheSettings) {
    GameDirectory dir({"DOOM2.EXE"});
    EXPECT_EQ(dir.run("key Esc\n"), 0);
    std::vector<std::string> expected = {"pause 500", "fade out", "fade in", "fade out",
                                         "fade in",   "exit 0"};
    EXPECT_EQ(events(dir.output()), expected);

    std::vector<std::string> cfg = lines(dir.read("ZOLT.CFG"), "\r\n");
    ASSERT_EQ(cfg.size(), size_t(configLines));
    EXPECT_EQ(cfg[6], "Networking Device  = Modem");
    EXPECT_EQ(cfg[10], "Doom 2 / Hexen Map = 1");
    EXPECT_EQ(cfg[12], "Skill              = 3");
    EXPECT_EQ(cfg[54], "Misc Options Page  = 1");
    EXPECT_EQ(cfg[50], "Record Demo        =  ") << "page-2 flags stay empty, written as a blank";
    EXPECT_EQ(cfg[29], "PWADs enabled      = ");
}

// The cases list their files in another order than the probing, so the order of creation cannot
// decide the result. The last case shows that a lower-case file is found and reported under its
// upper-case name.
TEST(StartUp, TheGameIsTheFirstExecutableOfTheProbeOrder) {
    struct Case {
        std::vector<const char*> files;
        const char* game;
    } cases[] = {
        {{"DOOM2.EXE", "DOOM.EXE"}, "DOOM.EXE"},
        {{"HERETIC.EXE", "HEXEN.EXE"}, "HEXEN.EXE"},
        {{"HERETIC.EXE", "DOOM2.EXE"}, "DOOM2.EXE"},
        {{"heretic.exe"}, "HERETIC.EXE"},
    };
    for (const Case& c : cases) {
        GameDirectory dir;
        for (const char* name : c.files) dir.write(name, "");
        EXPECT_EQ(dir.run(""), 124);
        EXPECT_TRUE(gameExe == c.game) << c.game;
    }
}

TEST(StartUp, AnExecutableThatCannotBeOpenedStillCounts) {
    GameDirectory dir;
    std::filesystem::create_directory(dir.path() / "HEXEN.EXE");  // opening it: access denied
    EXPECT_EQ(dir.run(""), 124);
    EXPECT_TRUE(gameExe == "HEXEN.EXE");
}

TEST(StartUp, WithoutAGameItWarnsAndEndsWithoutTouchingTheSettings) {
    // SETUP.EXE is none of the four games, so the directory is not empty and yet holds nothing to
    // start.
    GameDirectory dir({"SETUP.EXE"});
    dir.write("ZOLT.CFG", "kept as it is");
    EXPECT_EQ(dir.run("show\n"), 0);
    EXPECT_EQ(events(dir.output()), (std::vector<std::string>{"tone 500 500", "exit 0"}));
    EXPECT_EQ(trimmed(rowText(1)),
              "WARNING: The EXE file DOOM.EXE, DOOM2.EXE, HERETIC.EXE or HEXEN.EXE wasn't");
    EXPECT_EQ(trimmed(rowText(2)),
              "found in this directory - this files are needed to start the game!!!");
    // 0x84 is the blink bit 0x80 added to red on black, 0x04. The blinking belongs to "WARNING:";
    // from column 10 on the text is plain red.
    EXPECT_EQ(attributeAt(1, 1), 0x84) << "blinking red";
    EXPECT_EQ(attributeAt(10, 1), colors(4, 0));
    EXPECT_EQ(cellAt(1, 5).character, ' ');
    // The cursor counts from 0, hence the + 1: the message takes rows 1 and 2, rows 3 and 4 stay
    // empty and the cursor waits on row 5.
    EXPECT_EQ(video.cursorRow + 1, 5) << "two empty lines follow the message";
    EXPECT_EQ(video.cursorShape, cursorUnderline);
    EXPECT_EQ(dir.read("ZOLT.CFG"), "kept as it is");
}

TEST(StartUp, WithoutAMouseDriverOnlyKeybLetsItStart) {
    struct Case {
        const char* argument;
        bool starts;
    } cases[] = {{"", false},        {"/KEYB", true},   {"/keyb", true},  {"/Keyb", true},
                 {"/KEYBOARD", false}, {"KEYB", false}, {"/KEYB ", false}};
    for (const Case& c : cases) {
        GameDirectory dir({"DOOM.EXE"});
        std::string script = "mouse off\nkey Esc\n";
        if (*c.argument != 0) script = "arg " + std::string(c.argument) + "\n" + script;
        EXPECT_EQ(dir.run(script), 0) << c.argument;
        EXPECT_EQ(dir.exists("ZOLT.CFG"), c.starts) << c.argument;
        if (c.starts) continue;
        EXPECT_EQ(events(dir.output()), std::vector<std::string>{"exit 0"}) << c.argument;
        EXPECT_EQ(trimmed(rowText(1)),
                  "Red Alert! You don't have installed a mouse driver! Please load a mouse driver!");
        EXPECT_EQ(trimmed(rowText(2)), "If you don't have a mouse, start ZOLT with these parameter:");
        EXPECT_EQ(trimmed(rowText(4)), "ZOLT /Keyb");
        EXPECT_EQ(trimmed(rowText(6)),
                  "This parameter switch to keyboard mode - !!! read the ZOLT.ENG or ZOLT.GER !!!");
        // Below it, the keys of keyboard mode.
        EXPECT_EQ(trimmed(rowText(8)),
                  "Keys: arrows, Tab, Home, End move; Enter, Space click; Backspace right-clicks");
        EXPECT_EQ(attributeAt(1, 1), colors(7, 0));
        EXPECT_EQ(video.cursorColumn + 1, 1);
        EXPECT_EQ(video.cursorRow + 1, 9);
    }
}

// With a mouse, "/KEYB" adds the keyboard pointer beside it; without the
// argument there is none.
TEST(StartUp, WithAMouseTheKeybArgumentAddsTheKeyboardPointer) {
    for (const char* argument : {"/KEYB", "/keyb", ""}) {
        GameDirectory dir({"DOOM.EXE"});
        EXPECT_EQ(dir.run(std::string("arg ") + argument + "\nkey Esc\n"), 0) << argument;
        EXPECT_TRUE(dir.exists("ZOLT.CFG"));
        EXPECT_EQ(keyboardPointerBesideMouse(), *argument != 0) << argument;
    }
}

TEST(StartUp, TheStatusScreenReportsTheGameAndTheSettingsFile) {
    struct Case {
        bool withSettings;
        const char* configurationLine;
    } cases[] = {{true, "Configuration file ....... ZOLT.CFG"},
                 {false, "Configuration file ....... not found - using ZOLT default settings"}};
    for (const Case& c : cases) {
        GameDirectory dir({"HERETIC.EXE"});
        // An empty file is enough for the settings file to count as found.
        if (c.withSettings) dir.write("ZOLT.CFG", "");
        EXPECT_EQ(dir.run(""), 124);
        // When the script ends the main screen has replaced the status screen, so the test reads
        // the copy kept at the fade-out.
        const Video* status = dir.screenAt("fade out");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(trimmed(screenText(*status, 1, 1, 80)), "  ──══ ZOLT loading Status ══──");
        EXPECT_EQ(trimmed(screenText(*status, 1, 2, 80)), "");
        EXPECT_EQ(trimmed(screenText(*status, 1, 3, 80)), "Startfile ................ HERETIC.EXE");
        EXPECT_EQ(trimmed(screenText(*status, 1, 4, 80)), c.configurationLine);
        // Cell [0][2] is column 3 on row 1, the first character of the title after its two blanks.
        EXPECT_EQ(status->cells[0][2].attribute, colors(7, 0));
    }
}

TEST(StartUp, CtrlBreakBeforeTheMainScreenEndsWith255AndWritesNothing) {
    GameDirectory dir({"DOOM.EXE"});
    // The break is the first thing in the script, so it is seen before the status screen's pause
    // and the Esc after it has no effect.
    EXPECT_EQ(dir.run("break\nkey Esc\n"), 255);
    EXPECT_EQ(events(dir.output()), std::vector<std::string>{"exit 255"});
    EXPECT_EQ(trimmed(rowText(1)), "^C");
    EXPECT_FALSE(dir.exists("ZOLT.CFG"));
}

// Checking ends only when the main screen is drawn: a Ctrl-Break pressed
// during the pause or the fade-out before it ends the program at the next
// fade step, one pressed while the main screen fades in does nothing.
TEST(StartUp, CtrlBreakDuringThePauseAndTheFadeOutEndsWith255) {
    struct Case {
        const char* pressedAt;
        int exitCode;
    };
    for (const Case& c : {Case{"pause 500", 255}, Case{"fade out", 255}, Case{"fade in", 0}}) {
        GameDirectory dir({"DOOM.EXE"});
        // Both kinds of fade come again on the way to the closing screen; the flag limits the key
        // press to the first match.
        bool pressed = false;
        dir.onEvent([&](const std::string& event) {
            if (event != c.pressedAt || pressed) return;
            pressed = true;
            machine().pressBreak();
        });
        EXPECT_EQ(dir.run("key Esc\n"), c.exitCode) << c.pressedAt;
        // Only a normal end saves the settings, so the file must exist exactly when the exit code
        // is 0.
        EXPECT_EQ(dir.exists("ZOLT.CFG"), c.exitCode == 0) << c.pressedAt;
        if (c.exitCode == 255) {
            EXPECT_EQ(trimmed(rowText(5)), "^C") << "below the status lines";
        }
    }
}

TEST(StartUp, CtrlBreakOnTheMainScreenDoesNothing) {
    GameDirectory dir({"DOOM.EXE"});
    // The first wait lets the main screen come up, unlike the test where the break opens the
    // script.
    EXPECT_EQ(dir.run("wait 10\nbreak\nwait 10\nkey Esc\n"), 0);
    EXPECT_TRUE(dir.exists("ZOLT.CFG"));
}

TEST(StartUp, OnTheBirthdayAGreetingWaitsForEnter) {
    GameDirectory dir({"DOOM.EXE"});
    // Typed letters and Backspace must not end the greeting; Enter does, and the Esc after it then
    // quits from the main screen.
    EXPECT_EQ(dir.run("date 1997-05-03\nshow\ntype no\nkey Backspace\nkey Enter\nkey Esc\n"), 0);
    std::vector<std::string> all = events(dir.output());
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "tone 1000 1000");
    EXPECT_EQ(all[1], "pause 500") << "the status screen follows the greeting";

    // The raw lines are used here because events() would drop the printed screen.
    std::vector<std::string> shown = lines(dir.output());
    ASSERT_GT(shown.size(), 52u);
    EXPECT_EQ(shown[1], "screen");
    EXPECT_NE(shown[3].find("1997"), std::string::npos) << "the date line, row 2";
    // Row 1 of the screen is shown[2], so shown[25] is row 24.
    EXPECT_EQ(shown[25].substr(1, 26), "To continue press ENTER...");
    // The 25 rows of text end at shown[26] and the attributes follow, so shown[28] begins with the
    // first cell of row 2: 0x83 is the blink bit added to cyan, 3.
    EXPECT_EQ(shown[28].substr(0, 2), "83") << "blinking cyan on black";
}

TEST(StartUp, CtrlBreakDuringTheGreetingEndsTheProgram) {
    GameDirectory dir({"DOOM.EXE"});
    // Another year than in the test above: the greeting depends on the day and month.
    EXPECT_EQ(dir.run("date 2001-05-03\nbreak\n"), 255);
    EXPECT_FALSE(dir.exists("ZOLT.CFG"));
}

TEST(StartUp, OnOtherDaysTheStatusScreenComesFirst) {
    GameDirectory dir({"DOOM.EXE"});
    EXPECT_EQ(dir.run("date 1997-05-04\nkey Esc\n"), 0);
    // One day later no tone comes first, so the greeting was skipped.
    EXPECT_EQ(events(dir.output()).front(), "pause 500");
}
