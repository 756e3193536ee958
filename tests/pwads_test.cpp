// The PWAD screen as the user drives it from the "Add PWADs" button, over
// small directories of .WAD files that each test makes.
#include "platform/screen.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "platform/sim/scenario.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace zolt;

namespace fs = std::filesystem;

namespace {
// Clicks are given as column, then row, counted from 1. This one is made on the main screen, so it
// has to open each script.
const std::string openScreen = "click left 25 22\n";
const std::string back = "click left 50 21\n";

// Takes the screen row, not the number of an entry. The list starts on row 7, where ".." stands
// unless the directory is the root, so row 8 is the first entry after it.
std::string clickFile(int row) { return "click left 20 " + std::to_string(row) + "\n"; }
// Slots count from 1 here, while the arrays in settings count from 0: slot 1 is on row 7 and slot
// 10 on row 16.
std::string clickSlot(int slot) { return "click left 60 " + std::to_string(slot + 6) + "\n"; }

// The names on the ten rows of the file list, or of the load list.
std::vector<std::string> listed(int column) {
    std::vector<std::string> names;
    for (int row = 7; row <= 16; ++row) {
        std::string text = screenText(column, row, 12);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is erased and the row yields an empty name.
        text.erase(text.find_last_not_of(' ') + 1);
        names.push_back(text);
    }
    return names;
}
std::vector<std::string> fileList() { return listed(14); }
std::vector<std::string> loadList() { return listed(56); }

using Names = std::vector<std::string>;
// Fills up to ten names with empty ones, so that comparing with a list also proves the rows below
// the last entry blank.
Names padded(Names names) {
    names.resize(10);
    return names;
}

std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

// The CFG lines of the ten PWAD slots, as the program wrote them.
std::vector<std::string> pwadLines(const GameDirectory& dir) {
    // Splits at CR LF and drops whatever follows the last one. The slots are the 31st to 40th
    // lines; a file with fewer than 40 lines gives an empty vector.
    std::string file = dir.read("ZOLT.CFG");
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start));
    if (lines.size() < 40) return {};
    return std::vector<std::string>(lines.begin() + 30, lines.begin() + 40);
}

// Each test gets a new fixture and with it its own GameDirectory, so files and settings written by
// one test do not show up in the lists of another.
struct PwadScreen : ::testing::Test {
    GameDirectory dir{"DOOM2.EXE"};
    void makeDirectory(const std::string& name) const { fs::create_directories(dir.path() / name); }
    std::string path(const std::string& name = "") const {
        return name.empty() ? dir.path().string() : (dir.path() / name).string();
    }
};
}  // namespace

TEST_F(PwadScreen, ShowsDirectoriesFirstThenWadFilesEachInByteOrder) {
    makeDirectory("maps");
    makeDirectory("Extra");
    // Byte order puts capitals before small letters, so Extra precedes maps and B.WAD precedes
    // a.wad. The names are written out of order to make the sorting show.
    for (const char* name : {"zz.wad", "B.WAD", "a.wad", "readme.txt", "notawad", "x.wadder"})
        dir.write(name, "");
    // A run gives 124 when the script ends with the program still running, which leaves the screen
    // and the settings to be examined. It gives 0 once the program has been left.
    ASSERT_EQ(dir.run(openScreen), 124);
    // x.wadder names a .WAD but could not come back whole from ZOLT.CFG.
    EXPECT_EQ(fileList(), padded({"..", "Extra", "maps", "B.WAD", "a.wad", "zz.wad"}));
    expectCells({
        {1, 1, repeated(" ", 27) + "───══ QUONDRIX v2.80 ══───", yellowOnGreen},
        {12, 4, "┌──────────────┐", yellowOnBlue},
        {12, 5, "│   Filelist   │", yellowOnBlue},
        {54, 5, "│   Loadlist   │", yellowOnBlue},
        {12, 6, "├──────────────┤", yellowOnBlue},
        {12, 17, "└──────────────┘", yellowOnBlue},
        {54, 17, "└──────────────┘", yellowOnBlue},
        {29, 7, "↑", whiteOnGreen},
        {29, 16, "↓", whiteOnGreen},
        {13, 8, " Extra", cyanOnBlue},
        {13, 10, " B.WAD", colors(15, 1)},
        {22, 21, " Change Drive ", whiteOnGreen},
        {36, 21, "▄", blackOnBlue},
        {23, 22, repeated("▀", 14), blackOnBlue},
        {45, 21, "    Back    ", whiteOnGreen},
        {1, 24, repeated("─", 80), yellowOnBlue},
    });
    // The directory is set flush right and ends in column 79. The extra character read here is
    // column 80, which has to stay blank.
    std::string here = path();
    EXPECT_EQ(screenText(80 - here.size(), 25, here.size() + 1), here + " ");
}

TEST_F(PwadScreen, AFileClickedTwiceFillsTwoSlotsWithTheDirectoryItCameFrom) {
    makeDirectory("Maps");
    dir.write("Maps/e1.wad", "");
    // The first click enters Maps, where row 8 then shows e1.wad, so the second and third clicks
    // each take that file. The first Esc leaves the PWAD screen and the second ends the program,
    // after which ZOLT.CFG can be read.
    ASSERT_EQ(dir.run(openScreen + clickFile(8) + clickFile(8) + clickFile(8) + "key Esc\nkey Esc\n"),
              0);
    EXPECT_EQ(pwadLines(dir)[0], "PWAD  1            = " + path("Maps") + "/e1.wad");
    EXPECT_EQ(pwadLines(dir)[1], "PWAD  2            = " + path("Maps") + "/e1.wad");
    EXPECT_EQ(pwadLines(dir)[2], "PWAD  3            = ");
    EXPECT_TRUE(dir.exists("ZOLT.CFG")) << "the start directory is current again";
    EXPECT_FALSE(dir.exists("Maps/ZOLT.CFG"));

    // The slots read back from ZOLT.CFG: "/" separates them on Unix.
    ASSERT_EQ(dir.run(openScreen), 124);
    EXPECT_EQ(loadList(), padded({"e1.wad", "e1.wad"}));
    EXPECT_EQ(str(settings.pwadDir[0]), path("Maps"));
    // pwadNext counts from 1 and names the slot the next file goes into: with two slots filled it
    // is 3.
    EXPECT_EQ(pwadNext, 3u);
}

TEST_F(PwadScreen, RemovingSlot3Of5MovesTheLaterSlotsUp) {
    ConfigValues config;
    for (int n = 1; n <= 5; ++n)
        config.push_back({"pwad" + std::to_string(n), "C:\\WADS\\F" + std::to_string(n) + ".WAD"});
    dir.write("ZOLT.CFG", configFile(config));
    // F4 moves from slot 4 to 3 and F5 from 5 to 4, and pwadNext drops from 6 to 5. Slot 5 must be
    // emptied as well, or F5 would be in the list twice; the directories have to move along with
    // the names.
    ASSERT_EQ(dir.run(openScreen + clickSlot(3)), 124);
    EXPECT_EQ(loadList(), padded({"F1.WAD", "F2.WAD", "F4.WAD", "F5.WAD"}));
    EXPECT_EQ(pwadNext, 5u);
    EXPECT_TRUE(settings.pwadDir[4].isEmpty());
    EXPECT_EQ(str(settings.pwadDir[3]), "C:\\WADS");
}

TEST_F(PwadScreen, RefusedClicksBeep) {
    dir.write("ONE.WAD", "");
    // Ten filled slots leave pwadNext at 11, one past the last slot, which is how a full list is
    // told apart.
    ConfigValues full;
    for (int n = 1; n <= 10; ++n) full.push_back({"pwad" + std::to_string(n), "C:\\X.WAD"});
    const struct {
        const char* what;
        ConfigValues config;
        std::string clicks;
    } cases[] = {
        {"an empty file-list row", {}, clickFile(9)},
        {"an empty slot", {}, clickSlot(1)},
        {"a file while all ten slots are filled", full, clickFile(8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so that the slots of one case do not carry over into the
        // next.
        dir.write("ZOLT.CFG", configFile(c.config));
        ASSERT_EQ(dir.run(openScreen + c.clicks), 124);
        EXPECT_NE(dir.output().find("tone 100 10\npause 500\n"), std::string::npos) << dir.output();
        // A refused click must leave the list as it was: pwadNext stays 1 for the empty
        // configurations and 11 for the full one.
        EXPECT_EQ(pwadNext, c.config.size() + 1);
    }
}

TEST_F(PwadScreen, HandEditedGapsAreClosedBeforeAFileIsTaken) {
    dir.write("NEW.WAD", "");
    // Slot 2 empty, slot 4 a directory alone: both count towards pwadNext.
    dir.write("ZOLT.CFG", configFile({{"pwad1", "C:\\A.WAD"}, {"pwad3", "C:\\B.WAD"},
                                      {"pwad4", "C:\\"}, {"pwad5", "C:\\C.WAD"}}));
    // Closing the gaps moves B to slot 2 and C to slot 3, and the directory without a name is
    // dropped. That makes slot 4 the first free one, and NEW.WAD goes there instead of behind slot
    // 5.
    ASSERT_EQ(dir.run(openScreen + clickFile(8) + "key Esc\nkey Esc\n"), 0);
    std::vector<std::string> lines = pwadLines(dir);
    EXPECT_EQ(lines[0], "PWAD  1            = C:\\A.WAD");
    EXPECT_EQ(lines[1], "PWAD  2            = C:\\B.WAD");
    EXPECT_EQ(lines[2], "PWAD  3            = C:\\C.WAD");
    EXPECT_EQ(lines[3], "PWAD  4            = " + path() + "/NEW.WAD");
    EXPECT_EQ(lines[4], "PWAD  5            = ");
}

TEST_F(PwadScreen, TheDownArrowStopsWithTheLastEntryOnTheFirstRow) {
    // With nine files there are ten entries. Three clicks move past "..", F1 and F2, so F3.WAD is
    // on top; of twelve clicks only nine have an effect. Single digits keep byte order the same as
    // number order.
    const struct {
        int wads;  // the list also holds ".."
        int clicks;
        const char* firstRow;
    } cases[] = {
        {8, 3, ".."},         // fewer than 10 entries: no scrolling
        {9, 3, "F3.WAD"},     // exactly 10
        {9, 12, "F9.WAD"},    // ... until entry 10 is on row 7
    };
    makeDirectory("sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wads) + " files, " + std::to_string(c.clicks) + " clicks");
        // Clears out the files of the case before, which would otherwise add to the number of
        // entries.
        fs::remove_all(dir.path() / "sub");
        makeDirectory("sub");
        for (int n = 1; n <= c.wads; ++n) dir.write("sub/F" + std::to_string(n) + ".WAD", "");
        // The click on row 8 relies on "sub" being the only entry after ".." in the start
        // directory.
        std::string script = openScreen + clickFile(8);  // into "sub"
        for (int i = 0; i < c.clicks; ++i) script += "click left 29 16\n";
        ASSERT_EQ(dir.run(script), 124);
        EXPECT_EQ(fileList()[0], c.firstRow);
    }
}

TEST_F(PwadScreen, AHeldArrowRepeatsEvery70ms) {
    // Numbers from 101 to 120 all have three digits, so byte order follows number order and the
    // name on the first row tells how far the list has moved.
    for (int n = 1; n <= 20; ++n) dir.write("F" + std::to_string(100 + n) + ".WAD", "");
    // The fourth number is how long the button is held, in milliseconds. Steps come at 0, 70, 140,
    // 210 and 280 ms, which moves the top from ".." to the fifth file, F105.WAD.
    ASSERT_EQ(dir.run(openScreen + "click left 29 16 300\n"), 124);
    EXPECT_EQ(fileList()[0], "F105.WAD") << "five steps of 70 ms in 300 ms";
    // Ten seconds on the up arrow is far more than the five steps needed, so this also shows that
    // the list stops at its first entry.
    ASSERT_EQ(dir.run(openScreen + "click left 29 16 300\nclick left 29 7 10000\n"), 124);
    EXPECT_EQ(fileList()[0], "..");
}

TEST_F(PwadScreen, AtMost512EntriesAreListed) {
    for (int n = 0; n < 600; ++n) dir.write("W" + std::to_string(1000 + n) + ".WAD", "");
    // A minute at 70 ms a step gives over 800 steps, enough to reach the last of 512 entries. With
    // W1000.WAD as the first file, the 511th is W1510.WAD.
    ASSERT_EQ(dir.run(openScreen + "click left 29 16 60000\n"), 124);
    EXPECT_EQ(fileList(), padded({"W1510.WAD"})) << "entry 512: \"..\" and 511 files";
    // Directories found after the list is full of files still come first.
    for (int n = 1; n <= 5; ++n) std::filesystem::create_directory(dir.path() / ("ZDIR" + std::to_string(n)));
    ASSERT_EQ(dir.run(openScreen + "wait 10\n"), 124);
    EXPECT_EQ(fileList(), padded({"..", "ZDIR1", "ZDIR2", "ZDIR3", "ZDIR4", "ZDIR5", "W1000.WAD",
                                  "W1001.WAD", "W1002.WAD", "W1003.WAD"}));
    // The five directories take places from files, not places beyond the limit: 1 + 5 + 506 makes
    // 512, and the 506th file is W1505.WAD.
    ASSERT_EQ(dir.run(openScreen + "click left 29 16 60000\n"), 124);
    EXPECT_EQ(fileList(), padded({"W1505.WAD"})) << "entry 512: \"..\", 5 directories, 506 files";
}

TEST_F(PwadScreen, ChangeDriveCTakesTheRootWhichHasNoParentEntry) {
    ASSERT_EQ(dir.run(openScreen + "click left 28 21\ntype c\n"), 124);
    // What the root of the host holds is not known here, so the test asks only that the first row
    // has an entry and that it is not "..".
    EXPECT_NE(fileList()[0], "..");
    EXPECT_FALSE(fileList()[0].empty());
    EXPECT_EQ(screenText(78, 25, 3), " / ");
    // The prompt is 27 characters wide, and its place has to be blank again once a key has
    // answered it.
    EXPECT_EQ(screenText(27, 19, 27), std::string(27, ' '));

    // Keys that lead to no drive close the prompt and leave the directory as it was. Esc closes
    // only the prompt, not the PWAD screen: the directory line is still there afterwards.
    for (const char* key : {"type x\n", "type 1\n", "key Esc\n"}) {
        ASSERT_EQ(dir.run(openScreen + "click left 28 21\n" + key + "wait 1\n"), 124) << key;
        EXPECT_EQ(screenText(80 - path().size(), 25, path().size()), path()) << key;
        EXPECT_EQ(screenText(27, 19, 27), std::string(27, ' ')) << key;
    }
}

TEST_F(PwadScreen, ThePromptForTheDriveWaitsForOneKey) {
    // The script gives no key after the click, so the run ends with the prompt still on the
    // screen.
    ASSERT_EQ(dir.run(openScreen + "click left 28 21\n"), 124);
    EXPECT_EQ(screenText(27, 19, 27), "Enter New Drive (A, B, etc)");
}

TEST_F(PwadScreen, NamesThatCannotBeStoredWholeAreNotOffered) {
    makeDirectory("with blank");
    makeDirectory("quote\"dir");
    makeDirectory("thirteen.long");
    // "longname.wad" has eight characters before the dot and three after it, and still fits;
    // "thirteen1.wad" has one too many. The directory "with blank" shows that directory names need
    // not keep to eight characters.
    for (const char* name : {"my map.wad", "longname.wad", "thirteen1.wad", "two.dot.wad",
                             "abc.wadfiles"})
        dir.write(name, "");
    ASSERT_EQ(dir.run(openScreen), 124);
    EXPECT_EQ(fileList(), padded({"..", "with blank", "longname.wad", "my map.wad"}));
}

TEST_F(PwadScreen, DirectoriesNamedLikeADriveOrAPathAreNotOffered) {
    // Unix allows these names; taken as DOS paths, "a:tmp" would lead to the
    // root's tmp and "x\\y" to x/y.
    makeDirectory("a:tmp");
    makeDirectory("x\\y");
    // This makes y inside a new directory x. Only x itself belongs in the list, which is why the
    // last check expects it beside "plain".
    makeDirectory("x/y");
    makeDirectory("plain");
    // Row 8 is "plain" only if "a:tmp" is left out, since that name would sort before it.
    ASSERT_EQ(dir.run(openScreen + clickFile(8)), 124);
    // Comparing all 79 columns also proves that nothing of the former directory is left in front
    // of the new one.
    EXPECT_EQ(screenText(1, 25, 79), std::string(79 - path("plain").size(), ' ') + path("plain"));
    ASSERT_EQ(dir.run(openScreen), 124);
    EXPECT_EQ(fileList(), padded({"..", "plain", "x"}));
}

TEST_F(PwadScreen, DirectoriesTooDeepForASlotAreNotOffered) {
    // A chain of directories down to where a subdirectory's path has 66
    // characters, the most a slot keeps through ZOLT.CFG.
    std::string chain;
    std::string script = openScreen;
    // The 1 is the separator before the next name. Each round adds a name of 12 characters and a
    // click to enter it, until the rest of the 66 can be filled by one name of at most 12.
    while (66 - (path(chain).size() + 1) > 12) {
        chain += (chain.empty() ? "" : "/") + std::string(12, 'd');
        // Each link is the only directory in the one above it, so it is on row 8 at every level.
        script += clickFile(8);
    }
    makeDirectory(chain);
    size_t fits = 66 - (path(chain).size() + 1);
    // With this name the path has exactly 66 characters. The "b" directory beside it makes 67 and
    // must be missing from the list.
    makeDirectory(chain + "/" + std::string(fits, 'a'));
    makeDirectory(chain + "/" + std::string(fits + 1, 'b'));
    dir.write(chain + "/" + std::string(fits, 'a') + "/IN.WAD", "");
    ASSERT_EQ(dir.run(script), 124);
    EXPECT_EQ(fileList(), padded({"..", std::string(fits, 'a')}));
    // The first added click enters the "a" directory and the second takes IN.WAD, so the slot
    // holds the longest directory that is offered.
    ASSERT_EQ(dir.run(script + clickFile(8) + clickFile(8)), 124);
    EXPECT_EQ(loadList()[0], "IN.WAD");
    EXPECT_EQ(str(settings.pwadDir[0]).size(), 66u);
}

TEST_F(PwadScreen, LeavingBringsTheMainScreenBackExactly) {
    makeDirectory("sub");
    dir.write("sub/S.WAD", "");
    for (const char* leave : {"click left 50 21\n", "key Esc\n"}) {
        // The first click enters "sub" and the second takes S.WAD, so leaving has a changed
        // directory and a filled slot to deal with. Both ways out have to give the same result.
        ASSERT_EQ(dir.run(openScreen + clickFile(8) + clickFile(8) + leave + "wait 1\n"), 124);
        // The main screen as it was at the "fade in" event, before the PWAD screen was opened, is
        // compared cell by cell with the screen after leaving.
        const Video* before = dir.screenAt("fade in");
        ASSERT_NE(before, nullptr);
        EXPECT_TRUE(sameCells(*before, video)) << leave;
        EXPECT_EQ(textAttribute(), whiteOnRed) << leave;
        EXPECT_EQ(fs::current_path(), dir.path()) << leave;
        EXPECT_EQ(str(settings.pwadName[0]), "S.WAD") << leave;
        EXPECT_EQ(dir.pointerHideLevelAt("running"), 0) << leave;
    }
}

TEST_F(PwadScreen, ATakenFileReachesTheFileLineOfTheGame) {
    makeDirectory("My Wads");
    dir.write("My Wads/S.WAD", "");
    // The file line is written only when PWADs are enabled.
    dir.write("ZOLT.CFG", configFile({{"pwadsEnabled", "YES"}}));
    // After Back, the last click starts the game from the main screen. The directory has a blank
    // in it, so the path must arrive in double quotes.
    ASSERT_EQ(dir.run(openScreen + clickFile(8) + clickFile(8) + back + "click left 5 24\n"), 124);
    EXPECT_NE(dir.output().find("run DOOM2.EXE @ZOLTCMD.TMP\n"), std::string::npos) << dir.output();
    EXPECT_NE(dir.output().find("| -FILE \"" + path("My Wads") + "/S.WAD\" \n"), std::string::npos)
        << dir.output();
}

TEST(PwadScreenStart, AStartDirectoryThatCannotBeEnteredAgainIsReported) {
    // Started deeper than the start directory's text holds: it comes back cut
    // in the middle of a name.
    GameDirectory top;
    fs::path deep = top.path();
    while (deep.string().size() <= 260) deep /= std::string(11, 'd');
    fs::create_directories(deep);
    fs::current_path(deep);
    std::ofstream(deep / "DOOM2.EXE").flush();
    std::ostringstream events;
    // runScenario starts in the current directory, here the deep one. Esc leaves the PWAD screen,
    // and that is when the way back fails.
    ASSERT_EQ(runScenario("click left 25 22\nkey Esc\nwait 1\n", events), 124);
    EXPECT_EQ(screenText(14, 19, 44), "ERROR: Can't go back to the start directory!");
    // The second run has to start from the same deep directory. Its Enter answers the error
    // message, after which the main screen must be usable.
    fs::current_path(deep);
    ASSERT_EQ(runScenario("click left 25 22\nkey Esc\nkey Enter\nwait 1\n", events), 124);
    EXPECT_EQ(screenText(65, 18, 13), " Page 1 of 2 ") << "the main screen after a key";
}

// Where the host names its files as Unix does, a name is offered whole up to
// 255 bytes: the lists show its first 11 characters and a mark, ZOLT.CFG
// and the game's "-FILE" line get it whole, and it comes back whole.
TEST_F(PwadScreen, UnixNamesAreOfferedWholeAndShownCutWithAMark) {
    const std::string longName = std::string(150, 'x') + ".wad";
    makeDirectory("thirteen.long");
    // A patch is no PWAD of a DOS game: only the engines of the host take one.
    for (const std::string& name : {std::string("sunlust-v1.wad"), std::string("two.dot.wad"),
                                    std::string("my\"map.wad"), longName, std::string("fix.deh")})
        dir.write(name, "");
    dir.write("ZOLT.CFG", configFile({{"pwadsEnabled", "YES"}}));
    ASSERT_EQ(dir.run("names unix\n" + openScreen), 124);
    EXPECT_EQ(fileList(), padded({"..", "thirteen.lo\xC2\xBB", "sunlust-v1.\xC2\xBB", "two.dot.wad",
                                  "xxxxxxxxxxx\xC2\xBB"}))
        << "the one with a double quote stays out";

    ASSERT_EQ(dir.run("names unix\n" + openScreen + clickFile(9) + clickFile(11) + back +
                      "click left 5 24\nkey Esc\n"),
              0);
    EXPECT_EQ(pwadLines(dir)[0], "PWAD  1            = " + path("sunlust-v1.wad"));
    EXPECT_EQ(pwadLines(dir)[1], "PWAD  2            = " + path(longName));
    EXPECT_NE(dir.output().find("| -FILE " + path("sunlust-v1.wad") + " " + path(longName) + " \n"),
              std::string::npos)
        << dir.output();

    ASSERT_EQ(dir.run("names unix\n" + openScreen), 124);
    EXPECT_EQ(str(settings.pwadName[1]), longName) << "read back whole";
    EXPECT_EQ(loadList(), padded({"sunlust-v1.\xC2\xBB", "xxxxxxxxxxx\xC2\xBB"}));
}

// The directory line shows the end of a path longer than the line, where a
// step up or down shows.
TEST(PwadScreenLongPath, TheDirectoryLineShowsTheEndOfALongPath) {
    GameDirectory dir;
    fs::path deep = dir.path() / "a-directory-with-a-long-name-1" / "and-another-with-a-long-name-2" /
                    "and-the-game-directory-at-last";
    fs::create_directories(deep);
    std::ofstream(deep / "DOOM2.EXE").close();
    fs::current_path(deep);
    std::ostringstream events;
    ASSERT_EQ(runScenario(openScreen + "wait 10\n", events), 124);
    std::string shown = deep.string();
    // The line has 79 columns, so of a longer path the last 79 characters are expected and the
    // beginning is dropped.
    EXPECT_EQ(screenText(1, 25, 79), shown.substr(shown.size() - 79));
    ASSERT_EQ(runScenario(openScreen + "click left 20 7\nwait 600\n", events), 124);  // ".."
    shown = deep.parent_path().string();
    // The parent must still be too long for the line, or the next check would not test the
    // cutting.
    ASSERT_GT(shown.size(), 79u);
    EXPECT_EQ(screenText(1, 25, 79), shown.substr(shown.size() - 79));
    fs::current_path(dir.path());
}
