#include "platform/unix/present.h"
#include "platform/backend.h"
#include "platform/endrequest.h"
#include "platform/unix/display.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"
#include "platform/vgadac.h"
#include "platform/keyboardpointer.h"
#include "platform/video.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace zolt {

namespace {
ColorMode colorMode = ColorMode::basic;
Glyphs glyphs;
DacEntry dac[dacEntries];
TerminalScreen screen;

// What was shown last, so that a poll with nothing drawn costs a compare.
Video lastVideo;
DacEntry lastDac[dacEntries];
bool current = false;
bool sizeUnknown = true;
long long bytesWritten = 0;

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
    message += ".\r\nPlease make it larger, or press Esc to end ZOLT.";
    writeTerminal(message);
}

// Meanwhile nothing typed reaches the program (events.h).
void waitForRoom() {
    TerminalEvents& events = terminalEvents();
    while (!largeEnough()) {
        showTooSmall();
        sizeUnknown = false;
        events.held = true;
        while (!sizeUnknown) takeInput(-1);
        events.held = false;
    }
    screen.invalidate();
}

bool blankRow(const Cell* cells) {
    for (int column = 0; column < screenColumns; ++column)
        if (!showsOnlyBackground(cells[column].character) || (cells[column].attribute & 0x70) != 0)
            return false;
    return true;
}

// The screen as the terminal shows it: with the keyboard pointer.
void takeShownVideo(Video& shown) {
    shown = video;
    int pointer = keyboardPointerCell();
    if (pointer < 0) return;
    Cell& cell = shown.cells[pointer / screenColumns][pointer % screenColumns];
    cell = pointerLook(cell);
}

bool unchanged(const Video& shown) {
    return current && std::memcmp(&lastVideo, &shown, sizeof shown) == 0 &&
           std::memcmp(lastDac, dac, sizeof dac) == 0;
}
}  // namespace

void startScreen(ColorMode mode, const TerminalAbilities& abilities) {
    colorMode = mode;
    glyphs = abilities.glyphs;
    screen.configure(abilities.glyphs, abilities.paletteForm);
    resetPaletteAtEnd(mode == ColorMode::palette ? screen.paletteReset() : nullptr);
    for (int i = 0; i < dacEntries; ++i) dac[i] = vgaStartEntry(i);
    repaintScreen();
}

ColorMode screenColorMode() { return colorMode; }

void repaintScreen() {
    screen.invalidate();
    current = false;
    sizeUnknown = true;
}

long long screenBytesWritten() { return bytesWritten; }

DacEntry* dacTable() { return dac; }

void presentScreen() {
    if (sizeUnknown) waitForRoom();
    sizeUnknown = false;
    Video shown;
    takeShownVideo(shown);
    if (unchanged(shown)) return;
    std::string out;
    if (colorMode == ColorMode::palette) screen.updatePalette(dac, out);
    screen.update(shown, colorLooks(colorMode, dac), out, current && fadeUnderWay());
    writeTerminal(out);
    bytesWritten += static_cast<long long>(out.size());
    std::memcpy(&lastVideo, &shown, sizeof shown);
    std::memcpy(lastDac, dac, sizeof dac);
    current = true;
}

namespace {
// The palette is reset when the terminal is given back, so the rows left
// behind take the terminal's own colours unless they are given directly.
void leaveScreen(std::string left, int rows, bool plainInOwnColors = false) {
    ColorMode leftMode = colorMode == ColorMode::trueColor ? colorMode : ColorMode::basic;
    appendScreenRows(video, colorLooks(leftMode, dac), glyphs, rows, left, plainInOwnColors);
    restoreTerminal(left);
}
}  // namespace

// Where the terminal is too small, what is left behind is not shown first,
// and of a screen never shown only the rows that hold something are left.
void endScreen() {
    int rows = video.cursorRow + (video.cursorColumn > 0 ? 1 : 0);
    if (largeEnough()) {
        presentScreen();
    } else {
        while (rows > 0 && blankRow(video.cells[rows - 1])) --rows;
    }
    leaveScreen("", rows);
}

namespace {
bool endUnderWay = false;

// Only what the end itself writes is left on the normal screen.
[[noreturn]] void endLeavingNothing(int code, const char* withoutEnd) {
    endUnderWay = true;
    terminalEvents().keys.clear();
    OrderlyEnd end = orderlyEnd();
    if (end != nullptr) {
        for (auto& line : video.cells)
            for (Cell& cell : line) cell = Cell{' ', 0x07};
        video.cursorColumn = video.cursorRow = 0;
        end(code);
    }
    restoreTerminal(withoutEnd);
    std::exit(code);
}
}  // namespace

// The screen was never shown. Before the settings are read the interrupt key
// is Ctrl-Break.
void endWhileHidden(bool interrupt) {
    endLeavingNothing(orderlyEnd() == nullptr && interrupt ? 255 : 0, interrupt ? "^C\r\n" : "");
}

void endOnSignal(int number) {
    if (!endUnderWay) endLeavingNothing(128 + number, "");
}

// Nothing of the main screen stays for the program to write beside, and the
// screen is all in the terminal's own colours, as the program writes.
void handTerminalOver() { leaveScreen("\x1b[H\x1b[2J", video.cursorRow, true); }

void takeTerminalBack() {
    retakeTerminal();
    repaintScreen();
}

}  // namespace zolt
