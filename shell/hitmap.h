#pragma once

namespace zolt {

// The click regions of the main screen, tested in table order against the
// mouse cell of one loop pass; every region that matches acts.

enum class Buttons : unsigned char { left, right, either };

// A further condition on the detected game or the networking device.
enum class Only : unsigned char { always, doom, doom2, heretic, hexen, ipx, modem, notIpx };

struct Pause {
    bool clickDelay;          // first clickDelay ms
    unsigned short then;      // then this many ms more
};

// A part of a region with an action of its own: the region's pause and hide
// apply to every click in the region, a part's only to clicks in the part.
struct RegionPart {
    unsigned char firstColumn, lastColumn;  // inclusive
    void (*action)();
    bool hide;
    Pause pause;
};

struct HitRegion {
    unsigned char row, firstColumn, lastColumn;  // inclusive, 1-based
    Buttons buttons;
    unsigned char page;       // misc page it needs, 0 for any
    Only only;
    // Runs with mouseCol and mouseRow set. Missing while the region's
    // editor is still to be built, and in a region made of parts.
    void (*action)();
    bool hide;                // pointer hidden around the action and the parts
    Pause pause;
    bool leavesLoop;          // Quit: the loop ends at once
    const RegionPart* parts = nullptr;
    unsigned char partCount = 0;
};

extern const HitRegion hitMap[];
extern const int hitRegions;

}  // namespace zolt
