// The rows each screen operation marks as written. ZOLT.EXE copies only the
// marked rows to video memory, so a row changed without its mark would keep
// its old cells on a DOS display.
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "platform/video.h"

#include <gtest/gtest.h>
#include <cstring>
#include <sstream>

using namespace zolt;

namespace {
// Every row different from the others, so that a row moved is a row changed.
void fillRows() {
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column)
            video.cells[row][column] = Cell{static_cast<unsigned char>('A' + row), 0x17};
}

struct Operation {
    const char* name;
    void (*prepare)();
    void (*run)();
};

const Operation operations[] = {
    {"text", [] {}, [] { writeAt(5, 7, "text"); }},
    {"text wrapped at column 80", [] {}, [] { writeAt(78, 3, "wrapped"); }},
    {"text scrolling at the bottom", [] {}, [] { writeAt(70, 25, "scrolls the screen up"); }},
    {"line break at the bottom", [] {}, [] { gotoXY(1, 25); writeLineBreak(); }},
    {"repeated character", [] {}, [] { gotoXY(40, 12); writeRepeated('-', 100); }},
    {"number", [] {}, [] { gotoXY(80, 1); writeNumber(-1234); }},
    {"right-aligned text", [] {}, [] { gotoXY(1, 20); writeRightAligned("x", 79); }},
    {"clear screen", [] {}, [] { clearScreen(); }},
    {"insert line", [] {}, [] { gotoXY(1, 10); insertLine(); }},
    {"save screen", [] {}, [] { saveScreen(); }},
    {"restore screen", [] { saveScreen(); }, [] { restoreScreen(); }},
};

TEST(ScreenMarks, EveryRowAnOperationChangesIsMarked) {
    std::ostringstream events;
    SimMachine simulated(Script{}, events);
    attachMachine(&simulated);
    initScreen();
    for (const Operation& operation : operations) {
        fillRows();
        operation.prepare();
        Video before = video;
        video.changedRows = 0;
        operation.run();
        for (int row = 0; row < screenRows; ++row) {
            bool changed = std::memcmp(before.cells[row], video.cells[row], sizeof video.cells[row]) != 0;
            bool marked = (video.changedRows >> row & 1) != 0;
            EXPECT_TRUE(marked || !changed) << operation.name << ": row " << row + 1;
        }
    }
    attachMachine(nullptr);
}
}  // namespace
