#include "screens/closing.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "screens/frame.h"
#include "settings/logo.h"

namespace zolt {

namespace {
struct Placed {
    unsigned char column, row;
    unsigned char color;
    const char* text;
};


// The information block, the greetings and the box, on black unless the box.
constexpr Placed informationBlock[] = {
    {3, 9, yellow, "Where to get newer versions of ZOLT:"},
    {3, 10, magenta, "\xFE the game and network areas of your favourite mailbox"},
    {3, 11, magenta, "\xFE the DOOM, HERETIC and HEXEN file archives on the net"},
    {3, 12, magenta, "\xFE the shareware CD-ROM collections of game add-ons"},
    {3, 13, magenta, "\xFE ask the friend who gave you this copy"},
};

// Pieces that share a row must abut: the 25 characters from column 4 end at 28, the star takes 29
// to 31, and the next piece starts at 32.
constexpr Placed greetingsBlock[] = {
    {4, 18, lightGrey, "Greetings go out to:"},
    {4, 19, lightMagenta, "every network gaming crew"},
    {29, 19, white, " * "},
    {32, 19, lightGreen, "all modem duelists"},
    {4, 20, lightGreen, "all makers of levels and add-ons"},
    {4, 21, lightGreen, "everybody who tested ZOLT"},
    {29, 21, white, " * "},
    {32, 21, lightBlue, "and to you, for choosing ZOLT to start your"},
    {4, 22, lightBlue, "games - see you on the battlefield!"},
};

// Each line is exactly 26 characters, the box's inner width from column 52 to 77; row 4 is left to
// the separator.
constexpr Placed boxLines[] = {
    {52, 3, lightGrey, "  Questions and ideas?    "},
    {52, 5, lightGrey, " Read ZOLT.ENG or ZOLT.GER"},
    {52, 6, lightGrey, " for the full manual and  "},
    {52, 7, lightGrey, " the ways to reach the    "},
    {52, 8, lightGrey, " authors of this program. "},
};

// Sets only the text colour, so the caller's background applies to all items.
void place(const Placed* items, int count) {
    for (int i = 0; i < count; ++i) {
        setTextColor(items[i].color);
        writeAt(items[i].column, items[i].row, items[i].text);
    }
}

void blankScreen() {
    setColors(dosColors);
    gotoXY(1, 1);
    // Each insertion at row 1 pushes the rest down, so 25 of them clear the whole screen.
    for (int i = 0; i < 25; ++i) insertLine();
    showCursor();
}

// Corners, dash pairs every five columns, and red dots between them.
void drawDottedFrame() {
    setTextColor(blue);
    for (int edge = 0; edge < 2; ++edge) {
        int row = edge == 0 ? 1 : 23;
        writeAt(1, row, edge == 0 ? "\xDA" : "\xC0");
        writeAt(80, row, edge == 0 ? "\xBF" : "\xD9");
        for (int column = 5; column <= 75; column += 5) writeAt(column, row, "\xC4\xC4");
    }
    for (int row = 3; row <= 21; row += 2) {
        writeAt(1, row, "\xB3");
        writeAt(80, row, "\xB3");
    }
    // Dots at 3, 8, 13 and so on fall midway between dash pairs, such as 8 between 5-6 and 10-11.
    setTextColor(red);
    for (int column = 3; column <= 78; column += 5) {
        writeAt(column, 1, "\xFA");
        writeAt(column, 23, "\xFA");
    }
    for (int row = 2; row <= 20; row += 2) {
        writeAt(1, row, "\xFA");
        writeAt(80, row, "\xFA");
    }
}

void drawLogo() {
    setTextColor(green);
    for (int line = 0; line < 4; ++line) writeAt(3, 2 + line, zoltLogo[line]);
    writeAt(31, 5, zoltVersion);
    writeAt(3, 6, zoltSlogan);
}

void drawQuestionsBox() {
    setBackground(blue);
    setTextColor(lightGrey);
    drawBox(doubleBox, 51, 2, 78, 9);
    drawSeparator(doubleBox, 51, 78, 4);
    place(boxLines, sizeof boxLines / sizeof boxLines[0]);
}
}  // namespace

void showClosingScreen() {
    mouseHide();
    blankScreen();
    drawDottedFrame();
    drawLogo();
    place(informationBlock, sizeof informationBlock / sizeof informationBlock[0]);
    place(greetingsBlock, sizeof greetingsBlock / sizeof greetingsBlock[0]);
    drawQuestionsBox();
    setBackground(black);
    gotoXY(1, 24);
    fadeIn();
}

}  // namespace zolt
