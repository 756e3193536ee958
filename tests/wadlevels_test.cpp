// Level names from the WADs' own lumps, and where the main screen shows them.
#include "platform/posix/wadlevels.h"
#include "platform/text.h"
#include "platform/wadnames.h"
#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"
#include "tests/helpers/wadfile.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>

using namespace zolt;

namespace {
// Puts the names into one string, such as "0/5=The Den;2/3=Deep;", so that one comparison also
// catches names too many. The first number is 0 for MAP05 and the episode for E2M3. Entries come
// in level order, not in the order of the lump's text.
std::string names(const LevelNames& found) {
    std::string text;
    for (const auto& [level, name] : found)
        text += std::to_string(level.first) + "/" + std::to_string(level.second) + "=" + name + ";";
    return text;
}
}  // namespace

// The inputs sit at the edges of each format. In DEHACKED a leading "MAP05: " is dropped but "a-b:
// " stays, an empty value gives no name, and PHUSTR_5 and HUSTR_PLRGREEN name no level. In MAPINFO
// a lookup gives no name, and a quote left open runs to the end of the text.
TEST(WadLevelNames, EachLumpKindNamesItsLevels) {
    struct Case {
        const char* kind;
        const char* text;
        const char* found;
    } cases[] = {
        {"DEHACKED", "[STRINGS]\nHUSTR_E1M1 = C1M1: Outer Prison\r\nHUSTR_5 = MAP05: Sludge Burrow\n"
                     "HUSTR_31=Be Quiet\nPHUSTR_5 = MAP05\nHUSTR_PLRGREEN = g:\nText 4 4\n",
         "0/5=Sludge Burrow;0/31=Be Quiet;1/1=Outer Prison;"},
        {"DEHACKED", "HUSTR_5 = Name: with colon far away\nHUSTR_6 = a-b: kept\nHUSTR_7 =\n",
         "0/5=Name: with colon far away;0/6=a-b: kept;"},
        {"UMAPINFO", "map MAP05\n{\n  levelname = \"The Den\"\n  music = \"D_RUNNIN\"\n}\n"
                     "MAP E2M3 { label = \"x\" levelname = \"Deep\" } // comment\nmap MAP07 { }\n",
         "0/5=The Den;2/3=Deep;"},
        {"MAPINFO", ";comment \"x\"\nmap 1 \"WINNOWING HALL\"\nwarptrans 1\nmap MAP02 \"Seven Portals\"\n"
                    "map MAP03 lookup \"HUSTR_3\"\nmap 4 \"unterminated",
         "0/1=WINNOWING HALL;0/2=Seven Portals;0/4=unterminated;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelNames found;
        std::string kind = c.kind;
        if (kind == "DEHACKED") dehackedLevelNames(c.text, "HUSTR_", found);
        if (kind == "UMAPINFO") umapinfoLevelNames(c.text, found);
        if (kind == "MAPINFO") mapinfoLevelNames(c.text, found);
        EXPECT_EQ(names(found), c.found);
    }
}

// Map 2 is in DEHACKED and MAPINFO, and MAPINFO's name wins; map 3 is in MAPINFO and UMAPINFO, and
// UMAPINFO's wins. The lumps also lie in that order in the file, so the result does not tell
// whether kind or position decides.
TEST(WadLevelNames, AWadsLumpsOverrideEachOtherAndBadWadsAreNoWads) {
    GameDirectory dir;
    dir.write("mixed.wad", wadFile("PWAD", {{"DEHACKED", "HUSTR_1 = one\nHUSTR_2 = two\n"},
                                            {"MAPINFO", "map 2 \"TWO\"\nmap 3 \"THREE\""},
                                            {"UMAPINFO", "map MAP03 { levelname = \"Three\" }"}}));
    std::string whole = wadFile("IWAD", {{"DEHACKED", "HUSTR_1 = one"}});
    // The directory comes last and its one entry takes 16 bytes, so the header still promises an
    // entry of which only 12 bytes are left.
    dir.write("cut.wad", whole.substr(0, whole.size() - 4));
    // The first four bytes are right, but the next four, " is ", read as a count of over 500
    // million lumps.
    dir.write("text.wad", "PWAD is what this file says, and nothing else");
    // A plain blocking open of a FIFO that has no writer waits forever, so a reader that tried it
    // would hang here.
    mkfifo((dir.path() / "fifo.wad").c_str(), 0600);
    LevelNames found;
    EXPECT_TRUE(wadLevelNames((dir.path() / "mixed.wad").string(), "HUSTR_", found));
    EXPECT_EQ(names(found), "0/1=one;0/2=TWO;0/3=Three;");
    for (const char* bad : {"cut.wad", "text.wad", "missing.wad", "fifo.wad"}) {
        LevelNames none;
        EXPECT_FALSE(wadLevelNames((dir.path() / bad).string(), "HUSTR_", none)) << bad;
        EXPECT_TRUE(none.empty());
    }
}

// The IWAD of a host game names its maps; an enabled PWAD's names come over
// them; a level neither names keeps the built-in name; a long name is cut
// to the display's width.
TEST(WadLevelNames, TheLevelDisplayShowsThePlayedWadsNames) {
    struct Case {
        const char* pwadsEnabled;
        int map;
        const char* shown;
    } cases[] = {
        {"NO", 5, "Sludge Burrow"},
        {"YES", 5, "Den of the PWAD"},
        {"YES", 6, "A name much longer than t"},
        {"NO", 6, "The Crusher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + c.pwadsEnabled);
        GameDirectory dir;
        dir.write("freedoom2.wad", wadFile("IWAD", {{"DEHACKED", "HUSTR_5 = MAP05: Sludge Burrow\n"}}));
        std::filesystem::create_directories(dir.path() / "root/usr/games");
        dir.write("root/usr/games/chocolate-doom", "#!/bin/sh\n");
        chmod((dir.path() / "root/usr/games/chocolate-doom").c_str(), 0755);
        dir.write("maps.wad", wadFile("PWAD", {{"UMAPINFO", "map MAP05 { levelname = \"Den of the PWAD\" }\n"
                                                            "map MAP06 { levelname = \"A name much longer than the display\" }"}}));
        // The PWAD is listed even where pwadsEnabled is NO, so those cases show that the switch
        // decides, not an empty list.
        dir.write("ZOLT.CFG", configFile({{"mapNumber", std::to_string(c.map)},
                                          {"pwadsEnabled", c.pwadsEnabled},
                                          {"pwad1", dir.path().string() + "/maps.wad"}}));
        dir.run("system " + dir.path().string() + "/root\n");
        // The cut name has 25 characters; comparing 27 cells also proves that blanks follow it.
        EXPECT_EQ(screenText(13, 18, 27), std::string(c.shown) + std::string(27 - std::string(c.shown).size(), ' '));
    }
}

// A PWAD taken on the PWAD screen names the level as soon as the main screen
// is back.
TEST(WadLevelNames, APwadTakenOnThePwadScreenRenamesTheLevelAtOnce) {
    // No pwad1 is set in this test's ZOLT.CFG, so the PWAD's name can only come from the clicks.
    GameDirectory dir;
    dir.write("freedoom2.wad", wadFile("IWAD", {{"DEHACKED", "HUSTR_5 = MAP05: Sludge Burrow\n"}}));
    std::filesystem::create_directories(dir.path() / "root/usr/games");
    dir.write("root/usr/games/chocolate-doom", "#!/bin/sh\n");
    chmod((dir.path() / "root/usr/games/chocolate-doom").c_str(), 0755);
    dir.write("maps.wad", wadFile("PWAD", {{"UMAPINFO", "map MAP05 { levelname = \"Den of the PWAD\" }"}}));
    dir.write("ZOLT.CFG", configFile({{"mapNumber", "5"}, {"pwadsEnabled", "YES"}}));
    std::string setup = "system " + dir.path().string() + "/root\n";
    dir.run(setup + "click left 25 22\n");
    int row = 0;
    // The first run only finds the row that lists the file. Row 0 means not found, as the search
    // begins at 7.
    for (int r = 7; r <= 16 && row == 0; ++r)
        if (screenText(13, r, 14).find("maps.wad") != std::string::npos) row = r;
    ASSERT_NE(row, 0) << "the PWAD screen lists maps.wad";
    // This run starts the program anew, so it must open the PWAD screen again before it clicks the
    // row and leaves.
    dir.run(setup + "click left 25 22\nclick left 20 " + std::to_string(row) + "\nclick left 50 21\n");
    EXPECT_EQ(screenText(13, 18, 15), "Den of the PWAD");
}

// "Load PWADs" on page 2 plays the PWADs or not: the level display follows.
TEST(WadLevelNames, SwitchingThePwadsRenamesTheLevelAtOnce) {
    GameDirectory dir({"DOOM2.EXE"});
    dir.write("maps.wad", wadFile("PWAD", {{"UMAPINFO", "map MAP05 { levelname = \"Den of the PWAD\" }"}}));
    dir.write("ZOLT.CFG", configFile({{"mapNumber", "5"},
                                      {"pwadsEnabled", "YES"},
                                      {"pwad1", dir.path().string() + "/maps.wad"},
                                      {"miscPage", "2"}}));
    // Checking the PWAD's name before any click shows that the change below comes from the click.
    // 124 means the program was still running when the script ended.
    ASSERT_EQ(dir.run(""), 124);
    EXPECT_EQ(screenText(13, 18, 15), "Den of the PWAD");
    ASSERT_EQ(dir.run("click left 70 14\n"), 124);
    EXPECT_EQ(screenText(13, 18, 17), "The Waste Tunnels");
}

// A WAD is read once while it keeps its size and modification time: a
// change of the PWAD list reads only the WADs it brings, and a WAD changed
// on disk is read again.
TEST(WadLevelNames, AWadIsReadAgainOnlyWhenItChanges) {
    GameDirectory dir;
    auto umapinfo = [](const char* name) {
        return wadFile("PWAD", {{"UMAPINFO", std::string("map MAP01 { levelname = \"") + name + "\" }"}});
    };
    dir.write("A.WAD", umapinfo("Old"));
    dir.write("B.WAD", wadFile("PWAD", {{"UMAPINFO", "map MAP02 { levelname = \"Bee\" }"}}));
    auto shown = [](std::initializer_list<const char*> wads, int map) {
        startPlayedWads();
        for (const char* wad : wads) addPlayedWad(Text<12>(wad));
        Text<255> name;
        return wadLevelName(0, map, name) ? std::string(name.data(), name.length()) : "<none>";
    };
    EXPECT_EQ(shown({"A.WAD", "B.WAD"}, 1), "Old");
    struct stat before;
    ASSERT_EQ(stat((dir.path() / "A.WAD").c_str(), &before), 0);
    // The same size and time: the names already read stand.
    dir.write("A.WAD", umapinfo("New"));
    timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir.path() / "A.WAD").c_str(), times, 0), 0);
    EXPECT_EQ(shown({"A.WAD"}, 1), "Old");
    EXPECT_EQ(shown({"A.WAD"}, 2), "<none>") << "B.WAD left out";
    EXPECT_EQ(shown({"A.WAD", "B.WAD"}, 2), "Bee");
    // Another size: read again.
    dir.write("A.WAD", umapinfo("Newer"));
    EXPECT_EQ(shown({"A.WAD", "B.WAD"}, 1), "Newer");
    std::filesystem::remove(dir.path() / "A.WAD");
    EXPECT_EQ(shown({"A.WAD", "B.WAD"}, 1), "<none>") << "a WAD that is gone names nothing";
}

// No WAD costs more than the budget of name-lump bytes: UMAPINFO has it
// first, then MAPINFO, then DEHACKED; a lump cut short ends after its last
// whole line within it.
TEST(WadLevelNames, TheNameLumpsReadAreBoundedPerWad) {
    // Comment lines of exactly `bytes` bytes in all.
    auto padding = [](size_t bytes) {
        std::string text;
        while (text.size() + 105 < bytes) text += "// " + std::string(100, '-') + "\n";
        return text + std::string(bytes - text.size() - 1, ' ') + "\n";
    };
    const std::string one = "map MAP01 { levelname = \"One\" }\n";
    const std::string two = "map MAP02 { levelname = \"Two\" }\n";
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> lumps;
        const char* found;
    } cases[] = {
        {"a UMAPINFO that takes the whole budget leaves none to MAPINFO",
         {{"UMAPINFO", one + padding(nameLumpBudget - one.size())}, {"MAPINFO", "map 2 \"Two\"\n"}},
         "0/1=One;"},
        {"a UMAPINFO whose end lies beyond the budget",
         {{"UMAPINFO", one + padding(nameLumpBudget - one.size() - two.size()) + two +
                           "map MAP03 { levelname = \"Three\" }\n"}},
         "0/1=One;0/2=Two;"},
        {"a line cut by the budget is not read",
         {{"UMAPINFO", padding(nameLumpBudget - 10) + two}}, ""},
        {"the rest of the budget goes to MAPINFO, then DEHACKED",
         {{"UMAPINFO", padding(nameLumpBudget - 100)}, {"MAPINFO", "map 2 \"Two\"\n"},
          {"DEHACKED", padding(200) + "HUSTR_1 = one\n"}},
         "0/2=Two;"},
        {"small lumps of every kind", {{"DEHACKED", "HUSTR_1 = one\n"}, {"MAPINFO", "map 2 \"Two\""},
                                       {"UMAPINFO", "map MAP03 { levelname = \"Three\" }"}},
         "0/1=one;0/2=Two;0/3=Three;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir;
        dir.write("big.wad", wadFile("PWAD", c.lumps));
        LevelNames found;
        EXPECT_TRUE(wadLevelNames((dir.path() / "big.wad").string(), "HUSTR_", found));
        EXPECT_EQ(names(found), c.found);
    }
}
