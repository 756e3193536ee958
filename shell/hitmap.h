#pragma once
#include "settings/miscoptions.h"

namespace zolt {

// The click regions of the main screen, tested in table order against the
// mouse cell of one loop pass; every region that matches acts. The misc
// options' own regions come from their rows (settings/miscoptions.h); the
// table lists what is no such row.

enum class Buttons : unsigned char { left, right, either };

// A further condition on what the detected game has or on the networking
// device. A map region counts only on the row where the game's map panel
// shows its number.
enum class Only : unsigned char { always, episodes, maps, classes, ipx, modem, notIpx };

// What a click in a region or part runs: an action of its own, or the box
// or value of a misc option.
enum class OptionPart : unsigned char { none, box, value };

struct Action {
    void (*run)() = nullptr;
    Option option = Option::noMonsters;
    OptionPart part = OptionPart::none;

    constexpr Action() = default;
    constexpr Action(decltype(nullptr)) {}
    constexpr Action(void (*action)()) : run(action) {}
    constexpr Action(Option which, OptionPart where) : option(which), part(where) {}
};

constexpr Action box(Option option) { return Action(option, OptionPart::box); }
constexpr Action value(Option option) { return Action(option, OptionPart::value); }

// A part of a region with an action of its own: the region's pause and hide
// apply to every click in the region, a part's only to clicks in the part.
struct RegionPart {
    unsigned char firstColumn, lastColumn;  // inclusive
    Action action;
    bool hide;
    Pause pause;
};

struct HitRegion {
    unsigned char row, firstColumn, lastColumn;  // inclusive, 1-based
    Buttons buttons;
    unsigned char page;       // misc page it needs, 0 for any
    Only only;
    // Runs with mouseCol and mouseRow set. None in a region made of parts
    // and in Quit.
    Action action;
    bool hide;                // pointer hidden around the action and the parts
    Pause pause;
    bool leavesLoop;          // Quit: the loop ends at once
    const RegionPart* parts = nullptr;
    unsigned char partCount = 0;
};

extern const HitRegion* const hitMap;
extern const int hitRegions;

}  // namespace zolt
