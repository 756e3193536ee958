#include "platform/unix/present.h"
#include "platform/backend.h"
#include "platform/unix/display.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"
#include "platform/vgadac.h"
#include "platform/video.h"

#include <cstring>
#include <string>

namespace {
ColorMode colorMode = ColorMode::basic;
DacEntry dac[dacEntries];
TerminalScreen screen;

// What was shown last, so that a poll with nothing drawn costs a compare.
Video lastVideo;
DacEntry lastDac[dacEntries];
bool current = false;
bool sizeUnknown = true;

bool largeEnough() {
    int columns = 0, rows = 0;
    if (!terminalSize(columns, rows)) return true;
    return columns >= screenColumns && rows >= screenRows;
}

void showTooSmall() {
    int columns = 0, rows = 0;
    terminalSize(columns, rows);
    std::string message = "\x1b[0m\x1b[2J\x1b[?25l\x1b[H";
    message += "ZOLT needs a terminal of at least\r\n80 columns and 25 rows.\r\nThis one has ";
    message += std::to_string(columns) + " x " + std::to_string(rows);
    message += ".\r\nPlease make it larger.";
    writeTerminal(message);
}

// Input goes on into the key buffer and the mouse meanwhile: nothing is lost.
void waitForRoom() {
    while (!largeEnough()) {
        showTooSmall();
        sizeUnknown = false;
        while (!sizeUnknown) takeInput(-1);
    }
    screen.invalidate();
}

bool unchanged() {
    return current && std::memcmp(&lastVideo, &video, sizeof video) == 0 &&
           std::memcmp(lastDac, dac, sizeof dac) == 0;
}
}  // namespace

void startScreen(ColorMode mode) {
    colorMode = mode;
    resetPaletteAtEnd(mode == ColorMode::palette);
    for (int i = 0; i < dacEntries; ++i) dac[i] = vgaStartEntry(i);
    repaintScreen();
}

void repaintScreen() {
    screen.invalidate();
    current = false;
    sizeUnknown = true;
}

DacEntry* dacTable() { return dac; }

void presentScreen() {
    if (sizeUnknown) waitForRoom();
    sizeUnknown = false;
    if (unchanged()) return;
    std::string out;
    if (colorMode == ColorMode::palette) screen.updatePalette(dac, out);
    screen.update(video, colorLooks(colorMode, dac), out);
    writeTerminal(out);
    std::memcpy(&lastVideo, &video, sizeof video);
    std::memcpy(lastDac, dac, sizeof dac);
    current = true;
}

namespace {
// The palette is reset when the terminal is given back, so the rows left
// behind take the terminal's own colours unless they are given directly.
void leaveScreen(std::string rows) {
    ColorMode leftMode = colorMode == ColorMode::trueColor ? colorMode : ColorMode::basic;
    appendScreenRows(video, colorLooks(leftMode, dac), video.cursorRow, rows);
    restoreTerminal(rows);
}
}  // namespace

void endScreen() {
    presentScreen();
    leaveScreen("");
}

// Nothing of the main screen stays for the program to write beside.
void handTerminalOver() { leaveScreen("\x1b[H\x1b[2J"); }

void takeTerminalBack() {
    retakeTerminal();
    repaintScreen();
}
