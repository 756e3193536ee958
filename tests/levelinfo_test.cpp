// The level display, rows 17-19 from column 13: the chosen level and skill in
// words, 27 cells each, light cyan on red.
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
// Runs the main screen once per table entry and compares the three name rows with the expected
// texts. The names are padded to the full width before the comparison, so remains of a longer text
// behind a name fail as well, and an empty name demands a blank row.
constexpr int nameWidth = 27;

// Pads by screen cells, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out of the count.
// "WolfΣnstΣin" has 13 bytes but 11 cells, so it gets 16 spaces. A name may fill at most 27 cells;
// "Black plague possesses thee" does and gets none.
std::string filled(const std::string& name) {
    int cells = 0;
    for (unsigned char byte : name)
        if ((byte & 0xC0) != 0x80) ++cells;
    return name + repeated(" ", nameWidth - cells);
}

struct LevelCase {
    const char* game;
    ConfigValues config;
    const char* episode;  // row 17
    const char* mission;  // row 18
    const char* skill;    // row 19
};

// An empty config leaves the choice to the defaults. A DOOM2 map above the range shows the last
// map's name (40 gives that of 32), while "0" and "x1" leave the row blank. HEXEN's skill names
// depend on the class: -RANDCLASS joins the names of all three, and the unknown class 9 gets the
// fighter's.
const LevelCase levelCases[] = {
    {"DOOM.EXE", {}, "Knee Deep in the Dead", "Hangar", "Hurt me plenty"},
    {"DOOM.EXE", {{"episode", "2"}, {"mission", "6"}, {"skill", "1"}}, "The Shores of Hell",
     "Halls of the Damned", "I'm too young to die"},
    {"DOOM.EXE", {{"episode", "4"}, {"mission", "6"}, {"skill", "2"}}, "Thy Flesh Consumed",
     "Against thee Wickedly", "Hey, not too rough"},
    {"DOOM.EXE", {{"episode", "4"}, {"mission", "9"}, {"skill", "5"}}, "Thy Flesh Consumed",
     "Fear", "NIGHTMARE"},
    {"DOOM.EXE", {{"episode", "3"}, {"mission", "1"}, {"skill", "4"}}, "Inferno", "Hell keep",
     "Ultra-Violence"},
    {"HERETIC.EXE", {}, "City of the Damned", "The Docks", "Bringest them Oneth"},
    {"HERETIC.EXE", {{"mission", "8"}}, "City of the Damned", "Hell's maw",
     "Bringest them Oneth"},
    {"HERETIC.EXE", {{"episode", "2"}, {"mission", "8"}}, "Hell's Maw", "The Portals of Chaos",
     "Bringest them Oneth"},
    {"HERETIC.EXE", {{"episode", "3"}, {"mission", "8"}, {"skill", "1"}},
     "The Dome of D'Sparil", "D'sparil's keep", "Thou needeth a Wet-Nurse"},
    {"HERETIC.EXE", {{"episode", "4"}, {"mission", "7"}, {"skill", "5"}}, "The Ossuary",
     "The Ramparts of Perditio", "Black plague possesses thee"},
    {"HERETIC.EXE", {{"episode", "5"}, {"mission", "9"}, {"skill", "4"}},
     "The Stagmant Demesne", "The Skein of D'Sparil", "Thou art a Smite-Meister"},
    {"HERETIC.EXE", {{"episode", "6"}, {"mission", "3"}, {"skill", "2"}}, "", "",
     "Yellowbellies-r-us"},
    {"DOOM2.EXE", {}, "", "Entryway", "Hurt me plenty"},
    {"DOOM2.EXE", {{"mapNumber", "31"}, {"skill", "4"}}, "", "WolfΣnstΣin", "Ultra-Violence"},
    {"DOOM2.EXE", {{"mapNumber", "05"}}, "", "The Waste Tunnels", "Hurt me plenty"},
    {"DOOM2.EXE", {{"mapNumber", "40"}}, "", "Grosse", "Hurt me plenty"},
    {"DOOM2.EXE", {{"mapNumber", "0"}}, "", "", "Hurt me plenty"},
    {"DOOM2.EXE", {{"mapNumber", "x1"}}, "", "", "Hurt me plenty"},
    {"HEXEN.EXE", {}, "", "Winncoming Hall", "Warrior"},
    {"HEXEN.EXE", {{"mapNumber", "17"}, {"hexenClass", "-CLASS 1"}, {"skill", "4"}}, "",
     "Orchand of Lamentati", "Cardinal"},
    {"HEXEN.EXE", {{"mapNumber", "40"}, {"hexenClass", "-CLASS 2"}, {"skill", "1"}}, "",
     "Dark Crucible", "Apprentia"},
    {"HEXEN.EXE", {{"hexenClass", "-RANDCLASS"}, {"skill", "1"}}, "", "Winncoming Hall",
     "Squire/Altar Boy/Apprentia"},
    {"HEXEN.EXE", {{"hexenClass", "-RANDCLASS"}, {"skill", "5"}}, "", "Winncoming Hall",
     "Titan/Pope/Archimage"},
    {"HEXEN.EXE", {{"hexenClass", "-CLASS 9"}, {"skill", "2"}}, "", "Winncoming Hall",
     "Knight"},
};

TEST(LevelDisplay, NamesTheChosenLevelAndSkill) {
    for (const LevelCase& level : levelCases) {
        SCOPED_TRACE(std::string(level.game) + " " + level.mission + " " + level.skill);
        // 124 means the program was still running when the run ended; a program that quits returns
        // 0. A mismatch here ends the whole test, as the screen would tell nothing.
        ASSERT_EQ(runMainScreen(level.game, level.config), 124);
        // The name cells cover columns 13 to 39, so the frame cell at column 40 shows that the
        // text stopped in time.
        expectCells({{13, 17, filled(level.episode), cyanOnRed},
                     {13, 18, filled(level.mission), cyanOnRed},
                     {13, 19, filled(level.skill), cyanOnRed},
                     {40, 19, "║", yellowOnRed}});
    }
}
}  // namespace
