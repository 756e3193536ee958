// Every option region of the main screen, as the pauses and pointer hides a
// click there brings, in order: the region's own, its parts', and those of the
// editors it runs.
#include "editors/editfield.h"
#include "settings/miscoptions.h"
#include "shell/hitmap.h"
#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zolt;

namespace {
using Events = std::vector<std::string>;

// The traced events between the main screen's fade-in and the script's end.
Events loopEvents(const GameDirectory& dir) {
    Events all = dir.events();
    Events result;
    bool shown = false;
    // "running" leaves the loop before the push and "fade in" sets the flag after it, so neither
    // is in the result: fade in, hide, show, running gives hide, show. A "running" ahead of the
    // fade-in would give an empty list.
    for (const std::string& event : all) {
        if (event == "running") break;
        if (shown) result.push_back(event);
        if (event == "fade in") shown = true;
    }
    return result;
}

const std::string hide = "pointer hide";
const std::string show = "pointer show";

// `expected` is the complete list in order, so a missing, extra or swapped event fails. An empty
// `config` means that no ZOLT.CFG is written.
struct RegionCase {
    const char* what;
    const char* game;
    ConfigValues config;
    const char* script;
    Events expected;
};

// regionCases copies these and the strings above when it is initialized. Objects of one source
// file are initialized in the order they are written, so these have to stay before it.
const ConfigValues page2 = {{"miscPage", "2"}};
const ConfigValues ipx = {{"networkDevice", "IPX Network"}};
const ConfigValues serial = {{"networkDevice", "Serial"}};

// Where a part hides the pointer and the editor it runs hides it again, the pairs nest: hide,
// hide, show, show. An empty list is a check too: the arrow at the last map must do nothing. One
// click can bring two groups: held for 300 ms on the savegame box, the button is still down after
// the pause of 200, so the game type row follows with its hide, show and pause 500. The short
// click is over by then and brings the first group alone.
const RegionCase regionCases[] = {
    // Regions 1 and 2 are tested before the fresh look at the buttons: a
    // click released meanwhile is not seen by the rest of the row.
    {"load savegame box", "DOOM.EXE", {}, "click left 44 15\n", {hide, show, "pause 200"}},
    {"load savegame box held, then the game type row", "DOOM.EXE", {}, "click left 44 15 300\n",
     {hide, show, "pause 200", hide, show, "pause 500"}},
    {"savegame number: the entry hides, not the loop", "DOOM.EXE", {},
     "click left 61 15\ntype 3\nkey Enter\n", {hide, show, "pause 200"}},
    {"turbo box pauses 300 after its action", "DOOM.EXE", {{"turboValue", "5"}},
     "click left 66 15\n", {hide, show, "pause 300", hide, show, "pause 500"}},
    {"turbo value: hidden by the part and by the entry, no pause", "DOOM.EXE", {},
     "click left 76 15\ntype 9\nkey Enter\n", {hide, hide, show, show, hide, show, "pause 500"}},
    {"record box on page 2", "DOOM.EXE", {{"miscPage", "2"}, {"recordFlag", " DEMO1"}},
     "click left 44 15\n", {hide, show, "pause 300", hide, show, "pause 500"}},
    {"demo size value on page 2", "DOOM.EXE", page2, "click left 75 15\nkey Enter\n",
     {hide, hide, show, show, "pause 300", hide, show, "pause 500"}},
    {"networking device: the serial panel draws its port row", "DOOM.EXE", {},
     "click left 30 4\n", {hide, hide, show, show, "pause 500"}},
    {"HEXEN class", "HEXEN.EXE", {}, "click left 35 10\n", {hide, show, "pause 200"}},
    {"skill digit", "DOOM.EXE", {}, "click left 31 13\n", {hide, show, "pause 200"}},
    {"skill row beside the digits", "DOOM.EXE", {}, "click left 60 13\n", {"pause 200"}},
    {"map up arrow", "DOOM2.EXE", {}, "click left 23 10\n", {"pause 130"}},
    {"map up arrow at the last map", "DOOM2.EXE", {{"mapNumber", "32"}}, "click left 23 10\n", {}},
    {"map entry", "HEXEN.EXE", {}, "click left 10 8\ntype 5\nkey Enter\n",
     {hide, show, "pause 200"}},
    {"episode row in the network panel, then the dial method", "DOOM.EXE", {},
     "click left 50 8\n", {"pause 200", hide, show, "pause 200"}},
    {"connect method", "DOOM2.EXE", {}, "click left 50 7\n", {hide, show, "pause 200", "pause 300"}},
    {"call waiting", "DOOM2.EXE", {}, "click left 50 9\nkey Enter\n", {hide, show, "pause 200"}},
    {"call number", "DOOM2.EXE", {}, "click left 50 10\nkey Enter\n",
     {hide, hide, show, show, "pause 200"}},
    {"COM port 4 at column 80", "DOOM2.EXE", serial, "click left 80 6\n",
     {hide, show, "pause 200"}},
    {"players entry", "HEXEN.EXE", ipx, "click left 50 7\ntype 3\nkey Enter\n",
     {hide, show, "pause 200"}},
    {"players row left of the panel", "HEXEN.EXE", ipx, "click left 35 7\n", {"pause 200"}},
    {"IPX port", "HEXEN.EXE", ipx, "click left 50 6\nkey Enter\n", {hide, show, "pause 200"}},
    {"no monsters", "DOOM.EXE", {}, "click left 44 14\n", {hide, show, "pause 500"}},
    {"timer value", "DOOM.EXE", {}, "click left 53 16\nkey Enter\n",
     {hide, hide, show, show, "pause 500"}},
    {"row 14 of page 2 in the game panel", "DOOM.EXE", page2, "click left 10 14\n",
     {hide, show, "pause 500"}},
    {"VFX-1 box with parameters", "DOOM.EXE", {{"miscPage", "2"}, {"vfxFlag", " X"}},
     "click left 44 18\n", {hide, show, "pause 300"}},
    {"page button from page 1 also counts for row 18 of page 2", "DOOM.EXE", {},
     "click left 70 18\n", {hide, show, "pause 500", hide, show, "pause 300"}},
    {"no music", "HERETIC.EXE", {}, "click left 44 18\n", {hide, show, "pause 300"}},
    {"no joystick", "HERETIC.EXE", page2, "click left 44 17\n", {hide, show, "pause 300"}},
};
}  // namespace

TEST(HitMap, EachRegionPausesAndHidesThePointerAsItsRowSays) {
    for (const RegionCase& region : regionCases) {
        // A directory for each case, so that neither a ZOLT.CFG nor a file left by one run reaches
        // the next.
        GameDirectory dir({region.game});
        if (!region.config.empty()) dir.write("ZOLT.CFG", configFile(region.config));
        // Has to come before run(), which reads the switch as it starts the program; without it
        // the hides and shows would be missing from the events.
        dir.tracePointer(true);
        EXPECT_EQ(dir.run(region.script), 124) << region.what;
        EXPECT_EQ(loopEvents(dir), region.expected) << region.what;
    }
}

namespace {
// Whether a region of the option's page, or a part of one, clicks `action`
// at the cell.
bool clickedAt(int column, int row, int page, OptionPart part, Option option) {
    // Part and option both have to match: a click on an option's box is not one on its value.
    auto runs = [&](const Action& action) { return action.part == part && action.option == option; };
    // The search goes on past a region that covers the cell without the wanted action, since
    // regions overlap: the savegame box and the game type row both answer at column 44 of row 15.
    // Columns are inclusive at both ends.
    for (int i = 0; i < hitRegions; ++i) {
        const HitRegion& region = hitMap[i];
        if (region.row != row || region.page != page || column < region.firstColumn ||
            column > region.lastColumn)
            continue;
        if (runs(region.action)) return true;
        // A part is reached only within its region's own columns: in a region ending at 55, a part
        // from 50 to 60 would not be found at 58.
        for (int p = 0; p < region.partCount; ++p) {
            const RegionPart& regionPart = region.parts[p];
            if (column >= regionPart.firstColumn && column <= regionPart.lastColumn &&
                runs(regionPart.action))
                return true;
        }
    }
    return false;
}
}  // namespace

// A row added to the option table without its hit map row, or with a box or
// value where no click reaches it, is caught here.
TEST(HitMap, EveryOptionsBoxAndValueAreClickedOnItsPage) {
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        EXPECT_TRUE(clickedAt(option.column, option.row, option.page, OptionPart::box,
                              option.option))
            << "the box of " << option.label;
        // An option without a value has just its box to check, and the null pointer must not be
        // dereferenced below.
        if (option.value == nullptr) continue;
        // The value's place comes from the rule of its edit field, not from the option's own row
        // and column, so moving the field without its hit map part fails here. Just the cell at
        // that column and row is tried, not the value's full width.
        const FieldRule& value = fieldRule(fieldOf(*option.value));
        EXPECT_TRUE(clickedAt(value.column, value.row, option.page, OptionPart::value,
                              option.option))
            << "the value of " << option.label;
    }
}
