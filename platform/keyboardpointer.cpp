#include "platform/keyboardpointer.h"
#include "platform/backend.h"
#include "platform/pointerstops.h"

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

enum class Role : unsigned char {
    none, up, down, left, right, next, previous, first, last, page, digit, leftButton, rightButton
};

struct PointerKey {
    unsigned char first, second;  // second: the scan code of an extended key
    Role role;
};

constexpr PointerKey pointerKeys[] = {
    {13, 0, Role::leftButton}, {32, 0, Role::leftButton}, {8, 0, Role::rightButton},
    {9, 0, Role::next},        {0, 15, Role::previous},   {0, 72, Role::up},
    {0, 80, Role::down},       {0, 75, Role::left},       {0, 77, Role::right},
    {0, 71, Role::first},      {0, 79, Role::last},       {0, 73, Role::page},
    {0, 81, Role::page},
};

struct QueuedKey {
    unsigned char bytes[2];
    unsigned char count, given;  // bytes it has, bytes read by the program
    bool program;                // reported to the program: no pointer key now
    bool repeat;                 // came while its button was down
};

bool active = false;
bool kept = false;         // "/KEYB": keyboard mode with or without a driver
bool besideMouse = false;  // a driver answered the last reset
int column, row;
int hideLevel;
int minColumn, minRow, maxColumn, maxRow;
// The pointer has yet to go to the first stop of the screen shown.
bool seekingFirst;
// The mouse's cell as last reported (known: since the reset), and whether
// the mouse put the pointer where it is: the keys keep it off blanks, the
// mouse goes where it likes.
int reportedColumn, reportedRow;
bool mouseKnown, mousePlaced;
// A mouse button pressed away from the pointer waits for the next pass.
bool mouseWaits;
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
// The screen left for a sub-screen, and where the pointer was on it.
ClickSpanLister outerLister = nullptr;
int outerColumn, outerRow;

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

void listScreenStops(Stops& stops) {
    listStops(lister, PointerWindow{minColumn, minRow, maxColumn, maxRow}, stops);
}

// A digit is a pointer key only where the pointer stands on a digit row
// that shows it.
bool digitActs(unsigned char digit) {
    if (digit < '0' || digit > '9') return false;
    Stops stops;
    listScreenStops(stops);
    return digitStop(stops, stopAt(stops, column, row), static_cast<char>(digit)) >= 0;
}

bool pageShown() {
    Stops stops;
    listScreenStops(stops);
    return pageStop(stops) >= 0;
}

Role roleOf(const QueuedKey& key) {
    if (key.program || key.given != 0) return Role::none;
    for (const PointerKey& pointerKey : pointerKeys) {
        bool extended = pointerKey.first == 0;
        if (key.bytes[0] == pointerKey.first &&
            (!extended || (key.count == 2 && key.bytes[1] == pointerKey.second)))
            return pointerKey.role != Role::page || pageShown() ? pointerKey.role : Role::none;
    }
    if (key.count == 1 && digitActs(key.bytes[0])) return Role::digit;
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

void placeAt(const Stops& stops, int index) {
    if (index >= 0) place(stops.stop[index].column, stops.stop[index].row);
}

constexpr Toward towardOf(Role role) {
    return role == Role::up     ? Toward::up
           : role == Role::down ? Toward::down
           : role == Role::left ? Toward::left
                                : Toward::right;
}

void move(Role role) {
    Stops stops;
    listScreenStops(stops);
    int here = row * screenColumns + column;
    switch (role) {
    case Role::up:
    case Role::down:
    case Role::left:
    case Role::right: placeAt(stops, stopToward(stops, column, row, towardOf(role))); break;
    case Role::next: placeAt(stops, stopInReadingOrder(stops, here, 1)); break;
    case Role::previous: placeAt(stops, stopInReadingOrder(stops, here, -1)); break;
    case Role::first: placeAt(stops, firstStop(stops)); break;
    case Role::last: placeAt(stops, lastStop(stops)); break;
    default: break;
    }
    mousePlaced = false;
}

// Where a key that clicks a stop of its own (a digit, the page button) takes
// the pointer before its click; -1: it clicks where the pointer is.
int clickTarget(const QueuedKey& key, Role role) {
    if (role != Role::digit && role != Role::page) return -1;
    Stops stops;
    listScreenStops(stops);
    int target = role == Role::page ? pageStop(stops)
                                    : digitStop(stops, stopAt(stops, column, row),
                                                static_cast<char>(key.bytes[0]));
    return target < 0 ? -1 : stops.stop[target].cell();
}

// The pointer on the first stop of a screen just opened; and, at the start
// of a polling pass, never on a blank that the keys left it on, as after a
// page turn or a list that scrolled. A loop that reads only the buttons
// may show a screen of its own over the one whose stops are listed.
void keepOnAStop(bool passStarts) {
    if (lister == nullptr) return;
    // A new screen's first stop waits for nothing; a blank is left alone
    // where the mouse put the pointer or a held button keeps it.
    bool blank = passStarts && !mousePlaced && !(down[0] || down[1]) &&
                 !showsContent(cellAt(column + 1, row + 1).character);
    if (!seekingFirst && !blank) return;
    Stops stops;
    listScreenStops(stops);
    placeAt(stops, seekingFirst ? firstStop(stops) : nearestStop(stops, column, row));
    seekingFirst = mousePlaced = false;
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
    keepOnAStop(passStarts);
    if (!passStarts && wasDown) return;
    while (queued > 0) {
        Role role = roleOf(queue[0]);
        if (role == Role::none) return;
        int which = buttonOf(role);
        int target = clickTarget(queue[0], role);
        if (target >= 0) {
            if (down[0] || down[1]) return;
            if (target != row * screenColumns + column) {
                place(target % screenColumns, target / screenColumns);
                mousePlaced = false;
                continue;  // the click waits for a pass that reads the new cell
            }
            which = 0;
        }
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

void releaseTakenPresses() {
    for (int which = 0; which < 2; ++which)
        if (down[which] && downRead[which]) down[which] = false;
}
}  // namespace

int addClickSpans(ClickSpan* spans, int count, int capacity, const Area& area) {
    for (int r = area.firstRow; r <= area.lastRow && count < capacity; ++r)
        spans[count++] = ClickSpan{static_cast<unsigned char>(r), area.firstColumn, area.lastColumn};
    return count;
}

// A screen opened shows the pointer on its first stop; the screen it was
// opened from, shown again, has it back where it was.
ClickSpanLister setClickSpans(ClickSpanLister spans) {
    ClickSpanLister before = lister;
    if (spans == before) return before;
    if (spans != nullptr && spans == outerLister) {
        // The press that left the sub-screen has been taken there; held on,
        // it would click again where the pointer comes back to.
        releaseTakenPresses();
        place(outerColumn, outerRow);
        outerLister = nullptr;
        seekingFirst = false;
    } else {
        outerLister = before;
        outerColumn = column, outerRow = row;
        seekingFirst = true;
    }
    lister = spans;
    return before;
}

void keepKeyboardPointer() {
    kept = true;
    if (!active) keyboardPointerReset(true);
}

// A reset leaves a held key held: the screen it opens waits for its
// release. The pointer stays where it was (a reset after a game is started
// leaves it on the button that started it); the first one places it.
void keyboardPointerReset(bool driverAnswers) {
    if (driverAnswers && !kept) {
        stopKeyboardPointer();
        return;
    }
    minColumn = 0, minRow = 0, maxColumn = screenColumns - 1, maxRow = screenRows - 1;
    if (!active) {
        column = row = -1;
        place(screenColumns / 2, screenRows / 2);
        seekingFirst = true;
    }
    active = true;
    besideMouse = driverAnswers;
    hideLevel = 1;
    buttonQueries = keyQueries = 0;
    mouseKnown = mousePlaced = mouseWaits = false;
}

void stopKeyboardPointer() {
    active = kept = besideMouse = false;
    queued = 0;
    down[0] = down[1] = false;
    lister = outerLister = nullptr;
}

bool keyboardPointerActive() { return active; }
bool keyboardPointerBesideMouse() { return active && besideMouse; }

// The reset leaves the mouse somewhere of its own: only a move from there
// takes the pointer along.
void followMouse(int newColumn, int newRow) {
    bool moved = mouseKnown && (newColumn != reportedColumn || newRow != reportedRow);
    reportedColumn = newColumn, reportedRow = newRow;
    mouseKnown = true;
    if (!moved) return;
    place(newColumn, newRow);
    mousePlaced = true;
    seekingFirst = false;
}

int keyboardPointerColumn() {
    mouseQueried();
    mouseWaits = false;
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

bool keyboardPointerButton(int which, bool mouseDown) {
    mouseQueried();
    if (mouseDown && mouseKnown && (column != reportedColumn || row != reportedRow)) {
        place(reportedColumn, reportedRow);
        mousePlaced = true;
        mouseWaits = true;
    }
    // This pass has read another cell: the click is the next pass's, or,
    // in a loop that reads only the buttons, soon.
    if (mouseWaits && buttonQueries < buttonOnlyQueries) mouseDown = false;
    if (buttonQueries < buttonOnlyQueries) {
        ++buttonQueries;
    } else {
        takeKeys(false);
        actOnKeys(false);
    }
    if (down[which]) downRead[which] = true;
    return down[which] || mouseDown;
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

// Until it has found the first stop of its screen, the pointer is nowhere
// yet: it shows first where it starts.
int keyboardPointerCell() {
    if (!active || hideLevel > 0) return -1;
    if (seekingFirst) keepOnAStop(false);
    if (seekingFirst) return -1;
    return row * screenColumns + column;
}

}  // namespace zolt
