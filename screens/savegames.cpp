#include "screens/savegames.h"
#include "platform/colors.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "screens/frame.h"
#include "screens/widgets.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int slots = 6;
constexpr int firstSlotRow = 10;
constexpr int descriptionColumn = 28;
constexpr int levelColumn = 56;
constexpr int descriptionLength = 23;

// The bytes read from the start of a file: the description and the level.
constexpr unsigned headBytes = 45;

struct Slot {
    Text<descriptionLength> description;
    Text<7> level;  // the columns up to the frame
    bool usable;
};

Slot slotRecords[slots];
constexpr Area slotArea = {21, 62, firstSlotRow, firstSlotRow + slots - 1};
constexpr Button back = {33, 21, " Back to program ", rowArea(21, 33, 49)};

bool leave;

// Reads up to `count` bytes from the start of the file; false on a read error.
bool readHead(int handle, unsigned char* bytes, unsigned count, unsigned& got) {
    got = 0;
    while (got < count) {
        unsigned part = 0;
        if (fileRead(handle, bytes + got, count - got, part) != dosOk) return false;
        if (part == 0) return true;
        got += part;
    }
    return true;
}

void takeDescription(Slot& slot, const unsigned char* bytes, unsigned got) {
    slot.description.clear();
    for (unsigned i = 0; i < got && i < descriptionLength; ++i) {
        if (bytes[i] == 0x00 || bytes[i] == 0x0D || bytes[i] == 0x1A) break;
        slot.description.append(static_cast<char>(bytes[i]));
    }
}

// False when the level does not fit its column: no game has such a level.
bool takeLevel(Slot& slot, const unsigned char* bytes, SavegameLevel rule) {
    Text<12> level;
    switch (rule) {
    case SavegameLevel::episodeAndMap:
        level.append('E');
        level.appendNumber(bytes[41]);
        level.append('M');
        level.appendNumber(bytes[42]);
        break;
    case SavegameLevel::map42:
        level.append("MAP ");
        level.appendNumber(bytes[42]);
        break;
    case SavegameLevel::map44:
        level.append("MAP ");
        level.appendNumber(bytes[44]);
        break;
    }
    slot.level = level;
    return level.length() <= slot.level.capacity();
}

unsigned levelBytesEnd(SavegameLevel rule) { return rule == SavegameLevel::map44 ? 45 : 43; }

void markSlot(Slot& slot, const char* description) {
    slot.description = description;
    slot.level = "-----";
    slot.usable = false;
}

// Where slot n's file lies: the game's own savegames, or those of the engine
// that plays the game in its place.
struct SlotFiles {
    Text<63> before;
    Text<7> after;
    bool host;
    SaveLayout layout;
};

SlotFiles slotFiles;

void chooseSlotFiles(const GameRow& game) {
    HostSaves saves;
    slotFiles.host = hostSaves(saves);
    if (slotFiles.host) {
        slotFiles.before = saves.before;
        slotFiles.after = saves.after;
        slotFiles.layout = saves.layout;
    } else {
        slotFiles.before = game.saveName;
        slotFiles.after = game.saveExtension;
    }
}

// The list of WADs an engine's savegame names, from byte 36, is read no
// further than this: a file that holds no end within is none of its saves.
constexpr unsigned longestWadList = 8192;
constexpr unsigned wadListStart = 36;

// The two level bytes after the end of the WAD list (0) and the one byte
// between: read on from the head in small parts.
bool levelAfterWadList(int handle, const unsigned char* head, unsigned got,
                       unsigned char* level) {
    unsigned char part[64];
    unsigned at = wadListStart;
    unsigned count = got;
    const unsigned char* bytes = head;
    unsigned base = 0;  // the file offset of bytes[0]
    int after = -1;     // bytes seen since the end of the list
    while (at < longestWadList + 4) {
        while (at - base >= count) {
            base += count;
            if (readHead(handle, part, sizeof part, count) == false || count == 0) return false;
            bytes = part;
        }
        unsigned char byte = bytes[at - base];
        if (after >= 0) {
            if (after >= 2) level[after - 2] = byte;
            if (++after == 4) return true;
        } else if (byte == 0) {
            after = 0;
        }
        ++at;
    }
    return false;
}

// An engine's savegame: the level is an episode game's episode and map,
// else the map alone.
bool takeHostLevel(Slot& slot, int handle, const unsigned char* bytes, unsigned got,
                   const GameRow& game) {
    unsigned char level[2];
    if (slotFiles.layout == SaveLayout::levelAt43) {
        if (got < 45) return false;
        level[0] = bytes[43];
        level[1] = bytes[44];
    } else if (!levelAfterWadList(handle, bytes, got, level)) {
        return false;
    }
    Text<12> shown;
    if (game.episodes != 0) {
        shown.append('E');
        shown.appendNumber(level[0]);
        shown.append('M');
    } else {
        shown.append("MAP ");
    }
    shown.appendNumber(level[1]);
    slot.level = shown;
    return shown.length() <= slot.level.capacity();
}

// A missing file, or a missing save directory, is an empty slot. A file that
// cannot be read, is too short to hold its level bytes or names a level too
// long for its column is shown as unreadable and cannot be chosen: what it
// holds is no savegame this screen can name.
void readSlot(int number, const GameRow& game, Slot& slot) {
    Text<80> name;
    name = slotFiles.before;
    name.appendNumber(number);
    name.append(slotFiles.after);
    char asciz[81];
    name.toAsciz(asciz);
    int handle = -1;
    int opened = fileOpenRead(asciz, handle);
    if (opened == dosFileNotFound || opened == dosPathNotFound) return markSlot(slot, "<empty>");
    if (opened != dosOk) return markSlot(slot, "<unreadable>");
    unsigned char bytes[headBytes] = {};
    unsigned got = 0;
    bool read = readHead(handle, bytes, headBytes, got);
    SavegameLevel level = game.savegameLevel;
    bool named = read && (slotFiles.host ? takeHostLevel(slot, handle, bytes, got, game)
                                         : got >= levelBytesEnd(level) && takeLevel(slot, bytes, level));
    fileClose(handle);
    if (!named) return markSlot(slot, "<unreadable>");
    takeDescription(slot, bytes, got);
    slot.usable = true;
}

void buildSlots() {
    const GameRow& row = game();
    chooseSlotFiles(row);
    for (int number = 0; number < slots; ++number) {
        if (row.game == Game::none) markSlot(slotRecords[number], "<empty>");
        else readSlot(number, row, slotRecords[number]);
    }
}

void writeDescription(int number) {
    int row = firstSlotRow + number;
    gotoXY(descriptionColumn, row);
    writeRepeated(' ', 25);
    gotoXY(descriptionColumn, row);
    writeChar(' ');
    writeText(slotRecords[number].description);
}

void showSlots() {
    setTextColor(lightGreen);
    setBackground(red);
    for (int number = 0; number < slots; ++number) {
        writeDescription(number);
        writeAt(levelColumn, firstSlotRow + number, slotRecords[number].level);
    }
}

// Row 7, 9 or 16 of the table: its left and right ends, the fill and the
// crossing at columns 27 and 53.
void drawTableRow(int row, char left, char fill, char cross, char right) {
    gotoXY(20, row);
    writeChar(left);
    for (int column = 21; column < 63; ++column)
        writeChar(column == 27 || column == 53 ? cross : fill);
    writeChar(right);
}

void drawLayout() {
    drawSubScreen();
    setColors(labelColors);
    drawBox(doubleBox, 20, 5, 63, 16);
    writeCentred(20, 63, 6, "SELECT SAVEGAME TO LOAD");
    drawTableRow(7, '\xC7', '\xC4', '\xC2', '\xB6');
    drawTableRow(9, '\xC7', '\xC4', '\xC5', '\xB6');
    drawTableRow(16, '\xC8', '\xCD', '\xCF', '\xBC');
    writeAt(22, 8, "Slot");
    writeAt(29, 8, "Description");
    writeAt(55, 8, "Level #");
    for (int row = 8; row <= 15; ++row) {
        if (row == 9) continue;
        writeAt(27, row, "\xB3");
        writeAt(53, row, "\xB3");
    }
    for (int number = 0; number < slots; ++number) {
        gotoXY(23, firstSlotRow + number);
        writeChar('#');
        writeNumber(number);
    }
    showSlots();
    drawButton(back);
}

void choose() {
    int number = mouseRow - firstSlotRow;
    mouseHide();
    if (!slotRecords[number].usable) {
        beep(100);
    } else {
        showSlots();
        setColors(panelTitleColors);
        writeDescription(number);
        settings.savegameNumber.clear();
        settings.savegameNumber.append(static_cast<char>('0' + number));
    }
    mouseShow();
    pause(100);
}

bool drawn() {
    drawLayout();
    return true;
}

void confinePointer() { mouseWindow(19, 4, 62, 22); }

bool pass() {
    if (leftButton() || rightButton()) {
        if (pointerIn(slotArea)) choose();
        if (pointerOn(back)) leave = true;
    }
    return !leave;
}

// The chosen slot stands beside the load-savegame box.
// Where the main screen shows it, after "Load Savegame:".
void showSavegameNumber() {
    const MiscOption& loadGame = miscOption(Option::loadGame);
    writeAt(valueColumn(loadGame), loadGame.row, settings.savegameNumber);
}

int listSpans(ClickSpan* spans, int capacity) {
    int count = addClickSpans(spans, 0, capacity, slotArea);
    return addClickSpans(spans, count, capacity, back.hit);
}

constexpr SubScreen savegameScreen = {drawn,   confinePointer,     0,   pass,
                                      nullptr, showSavegameNumber, true, listSpans};
}  // namespace

void openSavegameScreen() {
    buildSlots();
    leave = false;
    runSubScreen(savegameScreen);
}

}  // namespace zolt
