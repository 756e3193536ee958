#include "screens/pwads.h"
#include "editors/levelinfo.h"
#include "platform/colors.h"
#include "platform/dirsearch.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "screens/frame.h"
#include "screens/widgets.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int maxEntries = 512;
constexpr int listRows = 10;
constexpr int firstListRow = 7;
constexpr int fileColumn = 13;
constexpr int slotColumn = 56;
constexpr int arrowColumn = 29;

struct ListEntry {
    Text<longestEntryName> name;
    bool directory;
};

ListEntry entries[maxEntries];
int entryCount;
int top;  // the entry on the first list row, from 1
Text<79> here;
bool leave;

constexpr Button driveButton = {22, 21, " Change Drive ", rowArea(21, 22, 36)};
constexpr Button back = {45, 21, "    Back    ", rowArea(21, 45, 58)};

struct Region {
    Area area;
    void (*action)();
};

// Building the list

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// DOS reports names in upper case; other systems keep theirs.
bool namesWad(const TextBase& name) {
    constexpr const char* wad = ".WAD";
    for (int start = 0; start + 4 <= name.length(); ++start) {
        int matched = 0;
        while (matched < 4 && upper(name[start + matched]) == wad[matched]) ++matched;
        if (matched == 4) return true;
    }
    return false;
}

bool before(const TextBase& a, const TextBase& b) {
    for (int i = 0; i < a.length() && i < b.length(); ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.length() < b.length();
}

void sortEntries(int from, int to) {
    for (int i = from + 1; i < to; ++i) {
        ListEntry moving;
        moving.name = entries[i].name;
        moving.directory = entries[i].directory;
        int j = i;
        for (; j > from && before(moving.name, entries[j - 1].name); --j) {
            entries[j].name = entries[j - 1].name;
            entries[j].directory = entries[j - 1].directory;
        }
        entries[j].name = moving.name;
        entries[j].directory = moving.directory;
    }
}

bool endsInSeparator(const TextBase& path) {
    return !path.isEmpty() && (path[path.length() - 1] == '\\' || path[path.length() - 1] == '/');
}

// A name the directory services would read as a drive or a path of its own
// ("a:tmp", "x\\y", possible on Unix) cannot be entered by that name.
bool readsAsPath(const TextBase& name) {
    for (int i = 0; i < name.length(); ++i)
        if (name[i] == ':' || name[i] == '\\' || name[i] == '/') return true;
    return false;
}

// Only directories whose files a slot can hold are offered; ".." always.
bool offersDirectory(const DirectoryEntry& found) {
    if ((found.attributes & attributeDirectory) == 0 || found.name == ".") return false;
    if (found.name == "..") return true;
    int length = here.length() + (endsInSeparator(here) ? 0 : 1) + found.name.length();
    return pwadDirectoryFits(length) && pwadPartPasses(found.name) && !readsAsPath(found.name);
}

// A file is offered only when its slot comes back whole from ZOLT.CFG and
// reaches the game as one argument. The engines of a Unix host also take
// patches; the IWAD they play is no PWAD.
bool offersFile(const DirectoryEntry& found) {
    constexpr unsigned char notFile = attributeDirectory | attributeVolume;
    bool kind = namesWad(found.name) || (hostGamePlays && namesPatch(found.name));
    return (found.attributes & notFile) == 0 && kind && pwadSlotKeeps(here, found.name) &&
           !isHostIwad(here, found.name);
}

void place(int at, const TextBase& name, bool directory) {
    entries[at].name = name;
    entries[at].directory = directory;
}

// One search of the directory: directories fill the list from its front,
// files from its back. A directory found when the list is full takes the
// place of the last file found, so that the list holds the directories first
// and then the files, each in the order found, as far as there is room.
// Answers the number of directories.
int collect() {
    int directories = 0, files = 0;
    DirectoryEntry found;
    for (int result = findFirstEntry(everyAttribute, found); result == 0;
         result = findNextEntry(found)) {
        bool full = directories + files == maxEntries;
        bool directory = (found.attributes & attributeDirectory) != 0;
        if (full && (!directory || files == 0)) continue;
        if (directory ? !offersDirectory(found) : !offersFile(found)) continue;
        if (full) --files;
        if (directory) place(directories++, found.name, true);
        else place(maxEntries - ++files, found.name, false);
    }
    for (int i = 0; i < files; ++i)
        place(directories + i, entries[maxEntries - files + i].name, false);
    entryCount = directories + files;
    return directories;
}

// The end of a long path, where a step up or down shows.
void showDirectory() {
    constexpr int shownCells = 79;
    Text<255> path;
    currentDirectory(path);
    Text<shownCells> shown;
    for (int i = path.length() > shownCells ? path.length() - shownCells : 0; i < path.length(); ++i)
        shown.append(path[i]);
    setColors(subScreenColors);
    gotoXY(1, 25);
    writeRightAligned(shown, shownCells);
}

void buildList() {
    entryCount = 0;
    currentDirectory(here);
    showDirectory();
    int directories = collect();
    sortEntries(0, directories);
    sortEntries(directories, entryCount);
}

// Showing

// A name longer than the 12 columns of a list shows its first 11 and a mark.
constexpr int shownName = 12;
constexpr char cutMark = '\xAF';

void writeName(const TextBase& name) {
    if (name.length() <= shownName) {
        writeText(name);
        return;
    }
    for (int i = 0; i < shownName - 1; ++i) writeChar(name[i]);
    writeChar(cutMark);
}

void showFileList() {
    setBackground(blue);
    for (int row = firstListRow; row < firstListRow + listRows; ++row) {
        setTextColor(white);
        gotoXY(fileColumn, row);
        writeRepeated(' ', 13);
        int entry = top + row - firstListRow;
        if (entry > entryCount) continue;
        setTextColor(entries[entry - 1].directory ? lightCyan : white);
        gotoXY(fileColumn, row);
        writeChar(' ');
        writeName(entries[entry - 1].name);
    }
}

void showLoadList() {
    setColors(subScreenColors);
    for (int slot = 1; slot <= pwadSlots; ++slot) {
        gotoXY(slotColumn, slot + 6);
        writeRepeated(' ', 13);
        gotoXY(slotColumn, slot + 6);
        writeName(settings.pwadName[slot - 1]);
    }
}

void drawLayout() {
    drawSubScreen();
    setColors(boxColors);
    constexpr int boxLefts[] = {12, 54};
    for (int left : boxLefts) {
        drawBox(singleBox, left, 4, left + 15, 17);
        drawSeparator(singleBox, left, left + 15, 6);
    }
    writeCentred(12, 27, 5, "Filelist");
    writeCentred(54, 69, 5, "Loadlist");
    setColors(buttonColors);
    writeAt(arrowColumn, 7, "\x18");
    writeAt(arrowColumn, 16, "\x19");
    drawButton(driveButton);
    drawButton(back);
    setColors(boxColors);
    gotoXY(1, 24);
    writeRepeated('\xC4', 80);
}

void rebuildAndShow() {
    top = 1;
    buildList();
    showFileList();
}

// Clicks

void leaveScreen() { leave = true; }

void askForDrive() {
    mouseHide();
    setColors(subScreenColors);
    writeAt(27, 19, "Enter New Drive (A, B, etc)");
    mouseShow();
    char key = static_cast<char>(readKey());
    mouseHide();
    gotoXY(27, 19);
    writeRepeated(' ', 27);
    char letter = upper(key);
    if (letter >= 'A' && letter <= 'Z' && changeDrive(letter) == dosOk) rebuildAndShow();
    mouseShow();
}

void scrollUp() {
    if (top <= 1) return;
    --top;
    mouseHide();
    showFileList();
    mouseShow();
    pause(70);
}

void scrollDown() {
    if (entryCount < listRows || top == entryCount) return;
    ++top;
    mouseHide();
    showFileList();
    mouseShow();
    pause(70);
}

void takeFile(const ListEntry& entry) {
    settings.pwadName[pwadNext - 1] = entry.name;
    settings.pwadDir[pwadNext - 1] = here;
    settings.pwadAsRead[pwadNext - 1] = false;
    ++pwadNext;
    mouseHide();
    showLoadList();
    mouseShow();
}

// A directory that cannot be entered is refused; the list is rebuilt from the
// directory that stays current.
void enterDirectory(const ListEntry& entry) {
    mouseHide();
    bool entered = changeDirectory(entry.name) == dosOk;
    rebuildAndShow();
    mouseShow();
    if (!entered) beep(10);
}

void fileListClick() {
    int entry = top + mouseRow - firstListRow;
    if (entry > entryCount) {
        beep(10);
    } else if (entries[entry - 1].directory) {
        enterDirectory(entries[entry - 1]);
    } else if (pwadNext <= pwadSlots) {
        takeFile(entries[entry - 1]);
    } else {
        beep(10);
    }
    pause(500);
}

void loadListClick() {
    int slot = mouseRow - 6;
    mouseHide();
    if (settings.pwadName[slot - 1].isEmpty()) {
        beep(10);
    } else {
        settings.pwadName[slot - 1].clear();
        settings.pwadAsRead[slot - 1] = false;
        for (int n = 0; n + 1 < pwadSlots; ++n)
            if (settings.pwadName[n].isEmpty()) movePwadSlot(n + 1, n);
        --pwadNext;
        showLoadList();
    }
    mouseShow();
    pause(500);
}

// The start directory was there at program start; should it not be now (or
// be longer than its text holds), the files ZOLT reads and writes later would
// go elsewhere, which the user is told before the screen is left.
void returnToStart() {
    if (changeDirectory(startDir) == dosOk) return;
    mouseHide();
    setColors(subScreenColors);
    gotoXY(1, 19);
    writeRepeated(' ', 80);
    writeAt(14, 19, "ERROR: Can't go back to the start directory! Press a key.");
    mouseShow();
    readKey();
}

constexpr Region regions[] = {
    {back.hit, leaveScreen},
    {driveButton.hit, askForDrive},
    {rowArea(7, arrowColumn, arrowColumn), scrollUp},
    {rowArea(16, arrowColumn, arrowColumn), scrollDown},
    {{13, 26, firstListRow, firstListRow + listRows - 1}, fileListClick},
    {{55, 69, firstListRow, firstListRow + listRows - 1}, loadListClick},
};

bool drawn() {
    drawLayout();
    buildList();
    showFileList();
    showLoadList();
    return true;
}

bool pass() {
    if (leftButton() || rightButton())
        for (const Region& region : regions)
            if (pointerIn(region.area)) region.action();
    return !leave;
}

// Back in the start directory, whichever directory the list showed.
void leaving() {
    pause(50);
    returnToStart();
}

int listSpans(ClickSpan* spans, int capacity) {
    int count = 0;
    for (const Region& region : regions) count = addClickSpans(spans, count, capacity, region.area);
    return count;
}

// The PWADs chosen may name the levels otherwise.
constexpr SubScreen pwadScreen = {drawn, nullptr, 0, pass, leaving, showLevelInfo, false, listSpans};
}  // namespace

void openPwadScreen() {
    leave = false;
    top = 1;
    // A hand-edited ZOLT.CFG may leave empty slots between filled ones: the
    // next file must never overwrite a filled slot.
    gatherPwadSlots();
    runSubScreen(pwadScreen);
}

}  // namespace zolt
