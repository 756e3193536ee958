#pragma once
// The click regions of the main screen, tested in table order against the
// mouse cell of one loop pass; every region that matches acts.

enum class Buttons : unsigned char { left, right, either };

// A further condition on the detected game or the networking device.
enum class Only : unsigned char { always, doom, doom2, heretic, hexen, ipx, modem, notIpx };

struct Pause {
    bool clickDelay;          // first clickDelay ms
    unsigned short then;      // then this many ms more
};

struct HitRegion {
    unsigned char row, firstColumn, lastColumn;  // inclusive, 1-based
    Buttons buttons;
    unsigned char page;       // misc page it needs, 0 for any
    Only only;
    // Runs with mouseCol and mouseRow set; regions with parts pick theirs by
    // mouseCol. Missing while the region's editor is still to be built.
    void (*action)();
    bool hide;                // pointer hidden around the action
    Pause pause;
    bool leavesLoop;          // Quit: the loop ends at once
};

extern const HitRegion hitMap[];
extern const int hitRegions;
