#include "screens/phonebook.h"
#include "editors/editfield.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "screens/frame.h"
#include "screens/widgets.h"
#include "settings/settings.h"
#include "settings/values.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr const char* bookName = "ZOLT.NUM";

constexpr int entries = 80;
constexpr int listRows = 10;
constexpr int firstListRow = 7;
constexpr int lastTop = entries - listRows + 1;
constexpr int fieldColumn = 39;
constexpr int nameRow = 10;
constexpr int numberRow = 12;

struct Entry {
    Text<17> name;
    Text<17> number;
};

Entry book[entries];
int top;
constexpr Area listArea = {29, 51, firstListRow, firstListRow + listRows - 1};
constexpr Area upArrow = rowArea(7, 54, 54);
constexpr Area downArrow = rowArea(16, 54, 54);
constexpr Button back = {31, 20, " Back to main menu ", rowArea(20, 31, 50)};

bool leave;

// The file

void readBook(TextFile& file) {
    for (Entry& entry : book) {
        readText(file, entry.name, entry.name.capacity());
        skipLine(file);
        readText(file, entry.number, entry.number.capacity());
        skipLine(file);
        skipLine(file);
    }
}

void writeBook(TextFile& file) {
    for (const Entry& entry : book) {
        writeText(file, entry.name);
        endLine(file);
        writeText(file, entry.number);
        endLine(file);
        endLine(file);
    }
}

void waitForEnter() {
    while (readKey() != keyEnter) {
    }
}

void showError(const char* first, const char* second) {
    clearScreen();
    writeAt(1, 1, first);
    writeAt(1, 2, second);
    waitForEnter();
}

// Answers false when the book cannot be read: the screen is then not opened,
// so that the entries in the file are never overwritten.
bool loadBook() {
    TextFile file;
    int opened = openTextRead(file, bookName);
    if (opened == dosFileNotFound) {
        showError("ERROR: The file ZOLT.NUM wasn't found!", "Press <RETURN> to create this file!");
        TextFile created;
        if (createText(created, bookName) == dosOk) closeText(created);
        opened = openTextRead(file, bookName);
    }
    // A read that fails half-way counts as a book that cannot be read, so
    // that the entries not read are not written over.
    if (opened == dosOk) {
        readBook(file);
        if (closeText(file) != dosOk) opened = dosAccessDenied;
    }
    if (opened != dosOk && opened != dosFileNotFound) {
        showError("ERROR: The file ZOLT.NUM can't be read!", "Press <RETURN> to go back!");
        return false;
    }
    // A book that could not be created starts empty; leaving tries to write it.
    if (opened != dosOk) {
        for (Entry& entry : book) {
            entry.name.clear();
            entry.number.clear();
        }
    }
    return true;
}

// A book that cannot be written leaves the old file as it was, and says so.
void saveBook() {
    if (replaceTextFile(bookName, writeBook) == dosOk) return;
    setColors(boxColors);
    writeAt(2, 22, "ERROR: ZOLT.NUM can't be written - the changes are lost!");
    writeAt(2, 23, "Press <RETURN> to go on!");
    waitForEnter();
}

// Drawing

void showList() {
    setColors(subScreenColors);
    for (int row = firstListRow; row < firstListRow + listRows; ++row) {
        int number = top + row - firstListRow;
        gotoXY(29, row);
        writeRepeated(' ', 23);
        gotoXY(30, row);
        Text<2> digits;
        digits.appendNumber(number);
        writeRightAligned(digits, 2);
        writeText(". ");
        writeText(book[number - 1].name);
    }
}

void showSelection(const Entry& entry) {
    setColors(subScreenColors);
    gotoXY(19, 25);
    writeRepeated(' ', 42);
    gotoXY(19, 25);
    writeText(entry.name);
    writeText(", ");
    writeText(entry.number);
}

void drawScreen() {
    drawSubScreen();
    setColors(boxColors);
    drawBox(singleBox, 28, 4, 52, 17);
    writeCentred(28, 52, 5, "Phonebook");
    drawSeparator(singleBox, 28, 52, 6);
    writeAt(54, 7, "\x18");
    writeAt(54, 16, "\x19");
    gotoXY(1, 24);
    writeRepeated('\xC4', 80);
    writeAt(2, 25, "Selected Person:");
    drawButton(back);
}

// ╒═╕ │ ╘═╛, without separators.
constexpr BoxLines dialogBox = {'\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xCD', '\xBE', 0, 0, 0};

void drawDialog() {
    setTextColor(white);
    setBackground(black);
    for (int row = 8; row <= 14; ++row) {
        gotoXY(17, row);
        writeRepeated(' ', 45);
    }
    drawBox(dialogBox, 18, 9, 60, 13);
    writeAt(20, nameRow, "Enter the name   :");
    writeAt(20, numberRow, "Enter the number :");
}

// Clicks

// Typed on the blue the dialog leaves; the finished name is shown apart.
constexpr FieldRule nameEntry() {
    FieldRule rule{};
    rule.width = 17;
    rule.longest = 17;
    rule.accepted = "  ..09AZaz\x81\x81\x84\x84\x94\x94";
    rule.start = EntryStart::current;
    rule.shown = ShownForm::typed;
    rule.finalWidth = 17;
    rule.typingBackground = callerBackground;
    return rule;
}

void editName(TextBase& name) {
    constexpr FieldRule rule = nameEntry();
    setBackground(blue);
    editText(fieldColumn, nameRow, name, rule);
    mouseHide();
    setTextColor(lightGreen);
    setBackground(black);
    gotoXY(fieldColumn, nameRow);
    writeRepeated(' ', 17);
    writeAt(fieldColumn, nameRow, name);
    setBackground(blue);
    mouseShow();
}

Entry& clickedEntry() { return book[top + mouseRow - firstListRow - 1]; }

void select() {
    Entry& entry = clickedEntry();
    if (entry.name.isEmpty()) {
        beep(10);
    } else {
        showSelection(entry);
        settings.callNumber = entry.number;
    }
    pause(300);
}

void edit() {
    Entry& entry = clickedEntry();
    mouseHide();
    drawDialog();
    editName(entry.name);
    settings.callNumber = entry.number;
    editField(fieldColumn, numberRow, Field::callNumber);
    entry.number = settings.callNumber;
    drawScreen();
    showList();
    if (!entry.name.isEmpty()) showSelection(entry);
    mouseShow();
}

void scroll(int step) {
    if (top + step < 1 || top + step > lastTop) return;
    top += step;
    mouseHide();
    showList();
    mouseShow();
    pause(70);
}

bool pass() {
    if (leftButton()) {
        if (pointerOn(back)) leave = true;
        if (pointerIn(upArrow)) scroll(-1);
        if (pointerIn(downArrow)) scroll(1);
        if (pointerIn(listArea)) select();
    }
    if (rightButton() && pointerIn(listArea)) edit();
    return !leave;
}

// The main screen shows the call number only in the modem panel. The
// colours are the main screen's either way, so that what is drawn next is
// not drawn on the phonebook's blue.
void showCallNumberOnMainScreen() {
    setColors(mainScreenColors);
    if (!holds(settings.networkDevice, NetworkDevice::modem)) return;
    writeCallNumber();
}

// A book that cannot be read leaves the screen unopened.
bool drawn() {
    if (!loadBook()) return false;
    drawScreen();
    showList();
    return true;
}

constexpr unsigned short openingPause = 500;

constexpr Area clickAreas[] = {listArea, upArrow, downArrow, back.hit};

int listSpans(ClickSpan* spans, int capacity) {
    int count = 0;
    for (const Area& area : clickAreas) count = addClickSpans(spans, count, capacity, area);
    return count;
}

constexpr SubScreen phonebookScreen = {drawn,    nullptr,  openingPause,
                                       pass,     saveBook, showCallNumberOnMainScreen,
                                       true,     listSpans};
}  // namespace

void openPhonebook() {
    top = 1;
    leave = false;
    runSubScreen(phonebookScreen);
}

}  // namespace zolt
