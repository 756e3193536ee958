#include "platform/keyboardpointer.h"
#include "platform/backend.h"

namespace zolt {

namespace {
// A button stays down while its key repeats: until its last key is this old.
// Shorter than the shortest pause after an action (130 ms), so that a single
// press acts once; longer than the keyboard's repeat interval.
constexpr unsigned long holdMilliseconds = 100;
// A loop that queries only the buttons (waiting for their release, or for a
// right click anywhere) is one that has read them this many times since the
// last polling pass; the pointer then acts on its keys there too.
constexpr int buttonOnlyQueries = 100;
// So is a loop that only asks for keys ("press a key"): after this many
// keyboard queries with no mouse query between them, every key waiting is
// the program's.
constexpr int keyOnlyQueries = 100;
constexpr int queueSize = 32;
constexpr int maximumSpans = 96;

enum class Role : unsigned char { none, up, down, left, right, next, previous, leftButton, rightButton };

struct PointerKey {
    unsigned char first, second;  // second: the scan code of an extended key
    Role role;
};

constexpr PointerKey pointerKeys[] = {
    {13, 0, Role::leftButton}, {32, 0, Role::leftButton}, {8, 0, Role::rightButton},
    {9, 0, Role::next},        {0, 15, Role::previous},   {0, 72, Role::up},
    {0, 80, Role::down},       {0, 75, Role::left},       {0, 77, Role::right},
};

struct QueuedKey {
    unsigned char bytes[2];
    unsigned char count, given;  // bytes it has, bytes read by the program
    bool program;                // reported to the program: no pointer key now
    bool repeat;                 // came while its button was down
};

bool active = false;
int column, row;
int hideLevel;
int minColumn, minRow, maxColumn, maxRow;
bool down[2];
bool downRead[2];
unsigned long lastKeyAt[2];
// Another key has come since the button's key: a keyboard repeats only the
// last key pressed, so the button's key is no longer held.
bool superseded[2];
bool columnRead, rowRead;
int buttonQueries;  // since the last polling pass
int keyQueries;     // since the last mouse query
QueuedKey queue[queueSize];
int queued;
ClickSpanLister lister = nullptr;

// Keys

void dropFront() {
    for (int i = 1; i < queued; ++i) queue[i - 1] = queue[i];
    --queued;
}

Role roleOf(const QueuedKey& key);
int buttonOf(Role role) { return role == Role::rightButton ? 1 : role == Role::leftButton ? 0 : -1; }

void supersedeExcept(Role role) {
    if (role != Role::leftButton) superseded[0] = true;
    if (role != Role::rightButton) superseded[1] = true;
}

void takeOneKey() {
    QueuedKey& key = queue[queued++];
    key.bytes[0] = backendReadKey();
    key.count = 1;
    key.given = 0;
    key.program = false;
    if (key.bytes[0] == 0) key.bytes[key.count++] = backendReadKey();
    Role role = roleOf(key);
    int which = buttonOf(role);
    key.repeat = which >= 0 && down[which];
    supersedeExcept(role);
}

// At the start of a polling pass, the first look may wait for input or, on a
// scripted machine, let the script go on; the rest, and the looks within a
// pass, take only what is there already.
void takeKeys(bool passStarts) {
    if (queued == queueSize) return;
    if (passStarts && queued == 0 && !backendKeyAvailable()) return;
    while (queued < queueSize && backendKeyWaiting()) takeOneKey();
}

Role roleOf(const QueuedKey& key) {
    if (key.program || key.given != 0) return Role::none;
    for (const PointerKey& pointerKey : pointerKeys) {
        bool extended = pointerKey.first == 0;
        if (key.bytes[0] == pointerKey.first &&
            (!extended || (key.count == 2 && key.bytes[1] == pointerKey.second)))
            return pointerKey.role;
    }
    return Role::none;
}

// Moves

// An inverted window pins the pointer to its minimum, as the driver does.
int confined(int value, int low, int high) {
    if (value > high) value = high;
    return value < low ? low : value;
}

void place(int newColumn, int newRow) {
    newColumn = confined(newColumn, minColumn, maxColumn);
    newRow = confined(newRow, minRow, maxRow);
    if (newColumn != column) columnRead = false;
    if (newRow != row) rowRead = false;
    column = newColumn;
    row = newRow;
}

// Blanks, and the lines, blocks and shades of frames and shadows.
bool showsContent(unsigned char c) { return c != ' ' && c != 0 && c != 0xFF && (c < 0xB0 || c > 0xDF); }

// Where a span stops the pointer: its first cell that shows something; none
// (-1) when it shows nothing, such as an empty line of a list.
int stopIn(const ClickSpan& span) {
    for (int c = span.firstColumn; c <= span.lastColumn && c <= screenColumns; ++c)
        if (showsContent(cellAt(c, span.row).character)) return (span.row - 1) * screenColumns + c - 1;
    return -1;
}

bool insideWindow(int cell) {
    int c = cell % screenColumns, r = cell / screenColumns;
    return c >= minColumn && c <= maxColumn && r >= minRow && r <= maxRow;
}

// The stop after the pointer in reading order (before it, going back),
// coming round at the end; -1 when the screen has none.
int nextStop(int direction) {
    if (lister == nullptr) return -1;
    ClickSpan spans[maximumSpans];
    int count = lister(spans, maximumSpans);
    int here = row * screenColumns + column;
    int nearest = -1, furthest = -1;
    for (int i = 0; i < count; ++i) {
        int stop = stopIn(spans[i]);
        if (stop < 0 || !insideWindow(stop)) continue;
        int ahead = direction * (stop - here);
        if (ahead > 0 && (nearest < 0 || direction * (stop - nearest) < 0)) nearest = stop;
        if (furthest < 0 || direction * (stop - furthest) < 0) furthest = stop;
    }
    return nearest >= 0 ? nearest : furthest;
}

void jump(int direction) {
    int stop = nextStop(direction);
    if (stop >= 0) place(stop % screenColumns, stop / screenColumns);
}

void move(Role role) {
    switch (role) {
    case Role::up: place(column, row - 1); break;
    case Role::down: place(column, row + 1); break;
    case Role::left: place(column - 1, row); break;
    case Role::right: place(column + 1, row); break;
    case Role::next: jump(1); break;
    case Role::previous: jump(-1); break;
    default: break;
    }
}

// Buttons

// The keys of a button that is down, at the front, that came while it was:
// its key repeats. One typed before is a press of its own.
void takeRepeats() {
    while (queued > 0) {
        int which = buttonOf(roleOf(queue[0]));
        if (which < 0 || !down[which] || !queue[0].repeat) return;
        lastKeyAt[which] = pointerMilliseconds();
        dropFront();
    }
}

// A press that no screen reads goes up after its hold time too: held down,
// it would keep every key after it waiting.
void releaseHeldOut() {
    unsigned long now = pointerMilliseconds();
    for (int which = 0; which < 2; ++which) {
        bool heldOut = now - lastKeyAt[which] >= holdMilliseconds;
        if (down[which] && (heldOut || (downRead[which] && superseded[which])))
            down[which] = false;
    }
}

// A press waits for the pass that has read the pointer's cell, so that it
// acts where the keys before it moved the pointer; a loop that reads only
// buttons does not care where.
bool press(int which, bool passStarts) {
    if (down[0] || down[1]) return false;
    if (passStarts && !(columnRead && rowRead)) return false;
    down[which] = true;
    downRead[which] = false;
    superseded[which] = false;
    lastKeyAt[which] = pointerMilliseconds();
    return true;
}

// Acts on the pointer keys at the front of the queue, up to the first key
// that is the program's or that has to wait. A loop that only waits for the
// buttons to come up leaves the keys after the release to the screen it
// opens.
void actOnKeys(bool passStarts) {
    takeRepeats();
    bool wasDown = down[0] || down[1];
    releaseHeldOut();
    if (!passStarts && wasDown) return;
    while (queued > 0) {
        Role role = roleOf(queue[0]);
        if (role == Role::none) return;
        int which = buttonOf(role);
        if (which >= 0) {
            if (!press(which, passStarts)) return;
        } else {
            if (down[0] || down[1]) return;
            move(role);
        }
        dropFront();
    }
}

void mouseQueried() { keyQueries = 0; }
}  // namespace

int addClickSpans(ClickSpan* spans, int count, int capacity, const Area& area) {
    for (int r = area.firstRow; r <= area.lastRow && count < capacity; ++r)
        spans[count++] = ClickSpan{static_cast<unsigned char>(r), area.firstColumn, area.lastColumn};
    return count;
}

ClickSpanLister setClickSpans(ClickSpanLister spans) {
    ClickSpanLister before = lister;
    lister = spans;
    return before;
}

// A reset leaves a held key held: the screen it opens waits for its release.
void startKeyboardPointer() {
    active = true;
    minColumn = 0, minRow = 0, maxColumn = screenColumns - 1, maxRow = screenRows - 1;
    column = row = -1;
    place(screenColumns / 2, screenRows / 2);
    hideLevel = 1;
    buttonQueries = keyQueries = 0;
}

void stopKeyboardPointer() {
    active = false;
    queued = 0;
    down[0] = down[1] = false;
    lister = nullptr;
}

bool keyboardPointerActive() { return active; }

int keyboardPointerColumn() {
    mouseQueried();
    buttonQueries = 0;
    takeKeys(true);
    actOnKeys(true);
    columnRead = true;
    return column;
}

int keyboardPointerRow() {
    mouseQueried();
    rowRead = true;
    return row;
}

bool keyboardPointerButton(int which) {
    mouseQueried();
    if (buttonQueries < buttonOnlyQueries) {
        ++buttonQueries;
    } else {
        takeKeys(false);
        actOnKeys(false);
    }
    if (down[which]) downRead[which] = true;
    return down[which];
}

void keyboardPointerShow() {
    if (hideLevel > 0) --hideLevel;
}

void keyboardPointerHide() { ++hideLevel; }

void keyboardPointerWindow(int newMinColumn, int newMinRow, int newMaxColumn, int newMaxRow) {
    minColumn = newMinColumn, minRow = newMinRow, maxColumn = newMaxColumn, maxRow = newMaxRow;
    place(column, row);
}

bool keyboardPointerBusy() { return active && (down[0] || down[1] || queued > 0); }

void releaseTakenPresses() {
    for (int which = 0; which < 2; ++which)
        if (down[which] && downRead[which]) down[which] = false;
}

// A loop that only asks for keys waits for a key, as a read that waits does.
bool pointerKeyAvailable() {
    takeKeys(true);
    if (keyQueries < keyOnlyQueries) {
        ++keyQueries;
    } else {
        releaseTakenPresses();
        for (int i = 0; i < queued; ++i) queue[i].program = true;
    }
    if (queued == 0 || roleOf(queue[0]) != Role::none) return false;
    queue[0].program = true;
    return true;
}

bool pointerKeyForWait() {
    takeKeys(true);
    releaseTakenPresses();
    for (int i = 0; i < queued; ++i) queue[i].program = true;
    return queued > 0;
}

// A read that waits is a wait for a key: it gets every key, in order. The
// press that led there has been taken.
unsigned char pointerReadKey() {
    releaseTakenPresses();
    if (queued == 0) return backendReadKey();
    QueuedKey& key = queue[0];
    unsigned char byte = key.bytes[key.given++];
    if (key.given == key.count) dropFront();
    return byte;
}

void pointerFlushKeys() { queued = 0; }

int keyboardPointerCell() {
    if (!active || hideLevel > 0) return -1;
    return row * screenColumns + column;
}

}  // namespace zolt
