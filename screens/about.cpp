#include "screens/about.h"
#include "platform/colors.h"
#include "platform/games.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "screens/frame.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int left = 18;
constexpr int right = 63;
constexpr int textColumn = 20;

// From column 20 a text has 43 cells before it reaches the right border at 63.
struct Line {
    int row;
    int color;
    const char* text;
};

constexpr Line lines[] = {
    {4, white, "Version 2.80 of May 3rd 1996"},
    {5, white, "Written by the ZOLT team for every player"},
    {6, white, "who would rather play than type parameters."},
    {10, white, "READ THE  GERMAN OR  ENGLISH"},
    {11, white, "FOR INFORMATIONS HOW TO USE THIS PROGRAM!"},
    {13, red, "You use this program at your own risk. It"},
    {14, red, "changes no game file, but no one can be"},
    {15, red, "held liable for any damage or loss that"},
    {16, red, "may come from using it."},
    {19, magenta, "trademarks of their owners, who have not"},
    {20, magenta, "made this program and do not support it."},
    {22, magenta, "All other trademarks belong to their"},
    {23, magenta, "owners as well."},
};

void drawFrame() {
    setTextColor(white);
    setBackground(black);
    drawBox(doubleBox, left, 1, right, 25);
    writeAt(left, 25, "\xC8\xCD\xC4Press RMB or ESC to leave this screen...\xC4\xCD\xBC");
    writeCentred(left, right, 2, "\xC4\xC4\xC4\xCD\xCD QUONDRIX \xCD\xCD\xC4\xC4\xC4");
    for (const Line& line : lines) {
        setTextColor(line.color);
        writeAt(textColumn, line.row, line.text);
    }
    setTextColor(magenta);
    gotoXY(textColumn, 18);
    writeGameList(&GameRow::name, " and ");
    writeText(" are");
    setTextColor(red);
    writeAt(49, 10, "README FILES");
}
}  // namespace

void showAboutScreen() {
    mouseHide();
    saveScreen();
    drawFrame();
    mouseShow();
    mouseWindow(left - 1, 1, right - 1, 24);
    waitForButtonsUp();
    // The left button is asked for too, and does nothing here: so a left
    // press (Enter or Space in keyboard mode) is taken and let go, and never
    // reaches the main screen after this one.
    while (!rightButton()) {
        leftButton();
        if (keyAvailable() && readKey() == keyEscape) break;
    }
    waitForButtonsUp();
    mouseHide();
    restoreScreen();
    setTextColor(valueColor);
    setBackground(red);
    mouseWindow(0, 0, 79, 24);
    mouseShow();
}

}  // namespace zolt
