// REPEAT.EXE MODE STEPS PROGRAM [TAIL]: runs the program (ZOLT.EXE) with a
// button held down, as a user holds it, and measures how often the held
// button repeats its action against the BIOS clock. It sits in front of the
// mouse driver, which still answers every query (so its cost is the real
// one), and changes only the answer: the pointer on the held cell and the
// left button down. Every query looks at video memory; each change of the
// watched cells is one step. After STEPS + 1 steps (or 30 s) the button goes
// up and Esc is typed as often as it takes to end the program. REPEAT.TXT
// gets "MODE STEPS PERIOD": the steps between the first and the last change
// seen and the mean time between them in tenths of a millisecond.
//   map   DOOM 2's map arrow up (Start Single's panel, row 10)
//   pwad  the PWAD screen's down arrow, after a click on Add PWADs and the
//         button up once
#include "platform/dos/exec.h"
#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

extern "C" unsigned short mouseAnswer[3];  // buttons, x, y in pixels
extern "C" void hookMouse();
extern "C" void unhookMouse();

namespace {
struct Position {
    unsigned char column, row;  // 1-based
};

struct CellSpan {
    unsigned char row, firstColumn, lastColumn;  // 1-based
};

struct Mode {
    const char* name;
    // The button held first, until `openedMark` shows `openedCharacter`
    // (the screen it opens is there); none where its row is 0.
    Position opener;
    Position openedMark;
    unsigned char openedCharacter;
    Position held;
    CellSpan watched;
    int escapes;
};

constexpr Mode modes[] = {
    {"map", {0, 0}, {0, 0}, 0, {22, 10}, {10, 3, 39}, 1},
    {"pwad", {21, 22}, {29, 16}, 25, {29, 16}, {7, 13, 26}, 2},
};

// A screen opened by a click waits for the buttons to go up before it
// takes the next press: they stay up for the two queries of that wait.
enum class Phase { opening, liftingAfterOpen, holding, released };
int liftedQueries = 0;

const Mode* mode = nullptr;
unsigned steps = 0;
Phase phase = Phase::opening;
bool watching = false;
unsigned long lastSignature = 0;
unsigned changes = 0;
unsigned short startTick, firstTick, lastTick;

unsigned short biosTick() { return farWord(0x40, 0x6C); }

unsigned short shownCell(int column, int row) {
    return farWord(0xB800, static_cast<unsigned short>(((row - 1) * 80 + column - 1) * 2));
}

unsigned long signature(const CellSpan& span) {
    unsigned long sum = 0;
    for (int column = span.firstColumn; column <= span.lastColumn; ++column)
        sum = (sum << 5 | sum >> 27) ^ shownCell(column, span.row);
    return sum;
}

void answerHeld(Position at) {
    mouseAnswer[0] = 1;
    mouseAnswer[1] = static_cast<unsigned short>((at.column - 1) * 8);
    mouseAnswer[2] = static_cast<unsigned short>((at.row - 1) * 8);
}

void release() {
    phase = Phase::released;
    for (int i = 0; i < mode->escapes; ++i) {
        Registers r{0x0500, 0, 0x011B, 0, 0, 0};
        callInterrupt<0x16>(r);
    }
}

void watchStep() {
    unsigned long now = signature(mode->watched);
    if (!watching) {
        watching = true;
        lastSignature = now;
        return;
    }
    if (now == lastSignature) return;
    lastSignature = now;
    lastTick = biosTick();
    if (changes++ == 0) firstTick = lastTick;
    if (changes > steps) release();
}

bool opened() {
    return (shownCell(mode->openedMark.column, mode->openedMark.row) & 0xFF) == mode->openedCharacter;
}

int number(char*& at) {
    while (*at == ' ') ++at;
    int value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) value = value * 10 + (*at - '0');
    return value;
}

const char* word(char*& at) {
    while (*at == ' ') ++at;
    const char* start = at;
    while (*at != 0 && *at != ' ') ++at;
    if (*at == ' ') *at++ = 0;
    return start;
}

bool sameText(const char* a, const char* b) {
    for (; *a != 0 && *a == *b; ++a, ++b) {}
    return *a == *b;
}

void writeResult() {
    Text<60> line;
    line.append(mode->name);
    line.append(' ');
    unsigned measured = changes > 0 ? changes - 1 : 0;
    line.appendNumber(measured);
    line.append(' ');
    // One tick is 10000/182 ms.
    unsigned long ticks = static_cast<unsigned short>(lastTick - firstTick);
    line.appendNumber(measured == 0 ? 0 : static_cast<long>(ticks * 100000 / 182 / measured));
    line.append("\r\n");
    int handle;
    if (fileCreate("REPEAT.TXT", handle) != dosOk) return;
    fileWrite(handle, line.data(), line.length());
    fileClose(handle);
}
}  // namespace

extern "C" void onMouseQuery() {
    if (phase == Phase::released) {
        mouseAnswer[0] = 0;
        return;
    }
    if (static_cast<unsigned short>(biosTick() - startTick) > 30 * 182 / 10) {
        release();
        return;
    }
    if (phase == Phase::opening && mode->opener.row != 0) {
        if (!opened()) {
            answerHeld(mode->opener);
            return;
        }
        phase = Phase::liftingAfterOpen;
    }
    if (phase == Phase::liftingAfterOpen && liftedQueries++ < 2) {
        mouseAnswer[0] = 0;
        return;
    }
    phase = Phase::holding;
    answerHeld(mode->held);
    watchStep();
}

extern "C" [[noreturn]] void dosMain() {
    shrinkMemoryBlock();
    char line[128];
    commandTail(line, sizeof line);
    char* at = line;
    const char* name = word(at);
    for (const Mode& candidate : modes)
        if (sameText(name, candidate.name)) mode = &candidate;
    steps = static_cast<unsigned>(number(at));
    const char* program = word(at);
    if (mode == nullptr || steps == 0 || *program == 0) exitProgram(2);
    startTick = biosTick();
    hookMouse();
    int error = executeProgram(program, at);
    unhookMouse();
    writeResult();
    exitProgram(error == 0 ? lastExitCode() : 200);
}
