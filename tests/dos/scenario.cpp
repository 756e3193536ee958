// The scripted input of ZOLTSCN.EXE, the scenario build of ZOLT.EXE: it takes
// the place of the INT 33h mouse and feeds clicks, keys, waits and screen
// dumps from ZOLTSCN.TXT, which dos-scenario writes from a scenario script.
// Keys go into the BIOS keyboard buffer, so the real keyboard service reads
// them; it holds 15, and the rest follow as the program reads. A click or
// wait in progress while the program waits for a key passes at once, as on
// the simulated machine. One command per line, numbers only:
//   1 BUTTON COLUMN ROW MS   click (button 0 left, 1 right; 1-based cell)
//   2 CODE                   a key: scan code * 256 + character
//   3 MS                     wait
//   4                        dump the screen to SHOWn.BIN (n from 1), and
//                            the main stack's and the resident part's
//                            peaks so far to STACK.TXT
//   5                        Ctrl-Break: INT 1Bh, as the BIOS calls it, and
//                            the 0000h word the BIOS leaves in the buffer
// Keys and Ctrl-Break at the head of the script are given at the start; when
// the script has ended, the next query ends the program with code 124.
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/dos/exec.h"
#include "platform/dos/input.h"
#include "platform/dos/realmode.h"
#include "platform/dos/waits.h"
#include "platform/files.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/textfile.h"

namespace zolt {

namespace {
enum Kind { click = 1, key = 2, wait = 3, show = 4, ctrlBreak = 5 };

struct Command {
    unsigned char kind;
    unsigned char rightButton;
    unsigned char column, row;  // 0-based
    unsigned short value;       // milliseconds or key code
};

constexpr int maximumCommands = 300;
Command commands[maximumCommands];
int commandCount = 0;
int nextCommand = 0;
bool loaded = false;

// The command in progress: a click held, keys not yet read, a wait.
bool busy = false;
Command current;
unsigned long startedAt = 0;
// A click lasts at least until a polling pass of the pointer has seen it. A
// program started while it is held takes up the rest of its time.
bool pointerSeen = false;
unsigned programsBefore = 0;
int shows = 0;
int pointerColumn0 = 0, pointerRow0 = 0;
bool driverPresent = false;

// The clock of the simulated machine: every input query takes 0.1 ms, and
// pauses, tones and retrace waits (70 a second) take their time, as does
// the rest of a click or wait that passes while the program waits for a key.
unsigned long queries = 0;
unsigned long passedWhileWaiting = 0;

unsigned long nowMilliseconds() {
    return queries / 10 + millisecondsWaited() + retracesWaited() * 1000 / 70 + passedWhileWaiting;
}

bool biosBufferEmpty() { return farWord(0x40, 0x1A) == farWord(0x40, 0x1C); }

void load() {
    loaded = true;
    TextFile file;
    if (openTextRead(file, "ZOLTSCN.TXT") != dosOk) return;
    long values[5];
    while (commandCount < maximumCommands) {
        if (!readInteger(file, values[0]) || values[0] == 0) break;
        int operands = values[0] == click ? 4 : values[0] == show || values[0] == ctrlBreak ? 0 : 1;
        for (int i = 1; i <= operands; ++i) readInteger(file, values[i]);
        Command& command = commands[commandCount++];
        command.kind = static_cast<unsigned char>(values[0]);
        if (values[0] == click) {
            command.rightButton = values[1] != 0;
            command.column = static_cast<unsigned char>(values[2] - 1);
            command.row = static_cast<unsigned char>(values[3] - 1);
            command.value = static_cast<unsigned short>(values[4]);
        } else if (operands == 1) {
            command.value = static_cast<unsigned short>(values[1]);
        }
    }
    closeText(file);
}

// The main stack's peak: at the start every byte below the stack pointer
// gets a mark, and the lowest byte that lost it is as deep as it went.
extern "C" char stackBottom[], stackTop[];
constexpr char untouched = static_cast<char>(0xA5);

void markStack() {
    // What the marking itself pushes stays above the marks.
    char* end = static_cast<char*>(__builtin_frame_address(0)) - 64;
    for (char* at = stackBottom; at < end; ++at) *at = untouched;
}

// The resident part's stack, marked and measured around each program it ran
// (swap.s); the peak lies in the code segment.
extern "C" char residentStackPeak[];

unsigned residentPeak() {
    unsigned short code;
    asm("movw %%cs, %0" : "=r"(code));
    return farWord(code, static_cast<unsigned short>(reinterpret_cast<unsigned long>(residentStackPeak)));
}

void writeStackPeak() {
    const char* at = stackBottom;
    while (at < stackTop && *at == untouched) ++at;
    Text<48> line("stack ");
    line.appendNumber(stackTop - at);
    line.append("\r\nresident stack ");
    line.appendNumber(residentPeak());
    line.append("\r\n");
    int handle;
    if (fileCreate("STACK.TXT", handle) != dosOk) return;
    fileWrite(handle, line.data(), line.length());
    fileClose(handle);
}

void dumpScreen() {
    writeStackPeak();
    presentScreen();
    static unsigned char cells[4000];
    for (int i = 0; i < 4000; ++i) cells[i] = farByte(0xB800, i);
    char name[] = "SHOW000.BIN";
    int number = ++shows;
    name[4] = static_cast<char>('0' + number / 100 % 10);
    name[5] = static_cast<char>('0' + number / 10 % 10);
    name[6] = static_cast<char>('0' + number % 10);
    int handle;
    if (fileCreate(name, handle) != dosOk) return;
    fileWrite(handle, cells, sizeof cells);
    fileClose(handle);
}

// Answers false when the buffer is full.
bool stuffKey(unsigned short code) {
    Registers r{0x0500, 0, code, 0, 0, 0};
    callInterrupt<0x16>(r);
    return (r.ax & 0xFF) == 0;
}

// Keys typed ahead, as many of those that follow each other as fit.
void topUpKeys() {
    while (nextCommand < commandCount && commands[nextCommand].kind == key &&
           stuffKey(commands[nextCommand].value))
        ++nextCommand;
}

bool finished(unsigned long now) {
    switch (current.kind) {
    case click:
        return pointerSeen && (now - startedAt >= current.value || programsStarted() != programsBefore);
    case key:
    case ctrlBreak: return biosBufferEmpty() && !scanCodeHeld() && !keyboardPointerBusy();
    case wait: return now - startedAt >= current.value;
    default: return true;
    }
}

void start(const Command& command, unsigned long now) {
    current = command;
    startedAt = now;
    pointerSeen = false;
    programsBefore = programsStarted();
    busy = true;
    if (command.kind == click) {
        pointerColumn0 = command.column;
        pointerRow0 = command.row;
    } else if (command.kind == key) {
        stuffKey(command.value);
        topUpKeys();
    } else if (command.kind == show) {
        dumpScreen();
        busy = false;
    } else if (command.kind == ctrlBreak) {
        asm volatile("int $0x1B" ::: "memory");
        stuffKey(0);
    }
}

// Nothing to read: the click or wait in progress ends.
void passWhileWaiting() {
    if (!busy || (current.kind != click && current.kind != wait)) return;
    pointerSeen = true;
    unsigned long held = nowMilliseconds() - startedAt;
    if (held < current.value) passedWhileWaiting += current.value - held;
}

// Keys typed and Ctrl-Break pressed before the program reads any input are
// there from its start, as on the simulated machine.
void applyLeadingInput() {
    while (biosBufferEmpty() && nextCommand < commandCount &&
           (commands[nextCommand].kind == key || commands[nextCommand].kind == ctrlBreak))
        start(commands[nextCommand++], 0);
}

// A button query ends a click whose time is up, though only a pass start
// goes on to the next command.
bool pressed(bool rightButton) {
    ++queries;
    if (busy && current.kind == click && finished(nowMilliseconds())) busy = false;
    return driverPresent && busy && current.kind == click && current.rightButton == rightButton;
}

void step(InputQuery query) {
    ++queries;
    if (busy && current.kind == key) topUpKeys();
    unsigned long now = nowMilliseconds();
    if (busy && !finished(now)) {
        if (query == InputQuery::pointer) pointerSeen = true;
        return;
    }
    busy = false;
    while (!busy) {
        if (nextCommand >= commandCount) exitProgram(124);
        start(commands[nextCommand++], now);
    }
    if (query == InputQuery::pointer) pointerSeen = true;
}
}  // namespace

// A key read that would wait lets the script go on until it gives a key.
void inputPolled(InputQuery query) {
    if (!loaded) load();
    if (query == InputQuery::start) {
        markStack();
        applyLeadingInput();
        return;
    }
    step(query);
    while (query == InputQuery::keyWait && biosBufferEmpty()) {
        passWhileWaiting();
        step(query);
    }
}

unsigned long pointerMilliseconds() { return nowMilliseconds(); }

// A driver is there unless NOMOUSE.EXE has taken its vector away; without
// one, or with "/KEYB", the keyboard pointer answers, as on ZOLT.EXE, and the
// scripted mouse beside it moves it.
bool mouseReset() {
    driverPresent = farWord(0, 0x33 * 4) != 0 || farWord(0, 0x33 * 4 + 2) != 0;
    keyboardPointerReset(driverPresent);
    return driverPresent;
}

void mouseShow() {
    if (keyboardPointerActive()) keyboardPointerShow();
}

void mouseHide() {
    if (keyboardPointerActive()) keyboardPointerHide();
}

int pointerColumn() {
    presentScreen();
    inputPolled(InputQuery::pointer);
    if (!keyboardPointerActive()) return pointerColumn0;
    if (driverPresent) followMouse(pointerColumn0, pointerRow0);
    return keyboardPointerColumn();
}

int pointerRow() { return keyboardPointerActive() ? keyboardPointerRow() : pointerRow0; }
// The scripted query counts its time with or without a driver.
bool button(bool rightButton) {
    bool scripted = pressed(rightButton);
    return keyboardPointerActive() ? keyboardPointerButton(rightButton ? 1 : 0, scripted) : scripted;
}

bool leftButton() { return button(false); }
bool rightButton() { return button(true); }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    if (keyboardPointerActive()) keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
}

}  // namespace zolt
