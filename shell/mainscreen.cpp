#include "shell/mainscreen.h"
#include "shell/engineline.h"
#include "editors/digitrows.h"
#include "editors/editfield.h"
#include "editors/gametype.h"
#include "editors/hexenclass.h"
#include "editors/levelinfo.h"
#include "editors/networkdevice.h"
#include "editors/networkpanel.h"
#include "editors/valuefield.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screens/widgets.h"
#include "settings/defaults.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
// The double-line frame of the option area, rows 3-20: each row is its three
// upright pieces and what fills the two halves between them.
struct FrameRow {
    char left, leftFill, middle, rightFill, right;
};

constexpr FrameRow top = {'\xC9', '\xCD', '\xCB', '\xCD', '\xBB'};
constexpr FrameRow open = {'\xBA', ' ', '\xBA', ' ', '\xBA'};
constexpr FrameRow leftDivider = {'\xCC', '\xCD', '\xB9', ' ', '\xBA'};
constexpr FrameRow rightDivider = {'\xBA', ' ', '\xCC', '\xCD', '\xB9'};
constexpr FrameRow bottom = {'\xC8', '\xCD', '\xCA', '\xCD', '\xBC'};

constexpr int frameTop = 3;
constexpr int frameBottom = 20;

struct FrameLine {
    int row;
    FrameRow pieces;
};

// Every other row of the frame is open.
constexpr FrameLine frameLines[] = {
    {3, top}, {5, leftDivider}, {11, rightDivider}, {16, leftDivider}, {20, bottom}};
constexpr int frameMiddle = 40;

struct Placed {
    int column, row;
    const char* text;
};

constexpr Placed frameLabels[] = {
    {3, 4, "Networking Device"}, {3, 13, "Skill"},      {3, 15, "Game Type"},
    {3, 17, "Episode :"},        {3, 18, "Mission :"},  {3, 19, "Skill   :"}};

constexpr Placed buttons[] = {
    {3, 22, "  Start Game  "},    {3, 24, " Start Single "},
    {20, 22, "   Add PWADs    "}, {20, 24, " Add Parameters "},
    {39, 22, "  DosShell  "},     {39, 24, " About Prog "},
    {54, 22, " MODEM.CFG "},      {54, 24, " Phonebook "},
    {69, 22, "   Quit   "},       {69, 24, " ID Setup "}};

constexpr int episodeLabelRow = 8;
constexpr int missionLabelRow = 10;

void writeLabel(int column, int row, const char* text) {
    setTextColor(yellow);
    writeAt(column, row, text);
}

// Puts the background back to red at the end, because writeLabel sets only the text colour and
// drawMapRows may write another label after the arrows.
void writeArrowButtons(int downColumn, int upColumn, int row, int color) {
    setTextColor(color);
    setBackground(blue);
    writeAt(downColumn, row, " \x19 ");
    writeAt(upColumn, row, " \x18 ");
    setBackground(red);
}

void drawEpisodeRows(const GameRow& game) {
    writeLabel(3, episodeLabelRow, "Episode");
    drawDigits(episodeRow(game));
    writeLabel(3, missionLabelRow, "Mission");
    for (const DigitRow& row : missionRows) drawDigits(row);
}

void drawMapRows(const GameRow& game) {
    const MapPanel& map = game.map;
    writeLabel(mapLabelColumn, episodeLabelRow, map.rangeLabel);
    writeNumber(game.mapCount);
    writeText(map.rangeEnd);
    if (map.entryLabel != nullptr) writeLabel(mapLabelColumn, missionLabelRow, map.entryLabel);
    writeArrowButtons(map.downColumn, map.upColumn, map.row, map.arrowColor);
    if (game.classes) writeLabel(3, missionLabelRow, "Hexen Character Class");
}

// The reference stays valid after the call because the tables are constants with static storage.
// Row 5 gives leftDivider; row 6 matches no entry and gives open.
const FrameRow& frameRow(int row) {
    for (const FrameLine& line : frameLines)
        if (line.row == row) return line.pieces;
    return open;
}

void drawFrame() {
    setColors(labelColors);
    for (int row = frameTop; row <= frameBottom; ++row) {
        const FrameRow& piece = frameRow(row);
        gotoXY(1, row);
        writeChar(piece.left);
        // The left piece takes column 1 and 38 fill characters take columns 2 to 39, so the middle
        // piece lands on column 40. With 80 columns, 39 more characters fill 41 to 79 and the
        // right piece ends the row.
        writeRepeated(piece.leftFill, frameMiddle - 2);
        writeChar(piece.middle);
        writeRepeated(piece.rightFill, screenColumns - frameMiddle - 1);
        writeChar(piece.right);
    }
    // Labels come after the rows, whose fill would otherwise blank them.
    for (const Placed& label : frameLabels) writeAt(label.column, label.row, label.text);
}

void drawGamePanel() {
    const GameRow& row = game();
    if (row.game == Game::none) return;
    setColors(panelTitleColors);
    writeAt(3, 6, row.panelTitle);
    setBackground(red);
    if (row.episodes != 0)
        drawEpisodeRows(row);
    else
        drawMapRows(row);
}

// The label with the blanks that erase the other page's label and value.
int labelCells(const MiscOption& option) {
    int length = 0;
    while (option.label[length] != '\0') ++length;
    return length;
}

// Whether an option of the page has its box at the cell.
bool boxOnPage(int page, int column, int row) {
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page == page && option.column == column && option.row == row) return true;
    }
    return false;
}

// Misc pages other than 2 show page 1.
int shownPage(int page) { return page == 2 ? 2 : 1; }

void drawPageButton(int page) {
    // A local array, so the digit at index 6 can be overwritten; the page must be a single digit.
    char label[] = " Page 1 of 2 ";
    label[6] = static_cast<char>('0' + page);
    drawShadowedButton(65, 18, label, red);
}
}  // namespace

void drawMainFrame() {
    setColors(boxColors);
    clearScreen();
    drawTitleBar();
    setBackground(blue);
    gotoXY(1, 2);
    writeRepeated(' ', screenColumns);
    drawFrame();
    for (const Placed& button : buttons)
        drawShadowedButton(button.column, button.row, button.text, blue);
    setColors(panelTitleColors);
    writeAt(42, 12, "            Misc. Options            ");
    drawGamePanel();
    setBackground(red);
    drawDigits(skillRow);
    applyFrameRules();
    if (drawEngineLine()) setColors(mainScreenColors);
}

void drawMainValues() {
    const GameRow& row = game();
    applyValueRules(row);
    setTextColor(valueColor);
    if (row.episodes != 0) {
        DigitRow episodes = episodeRow(row);
        markChosenDigit({&episodes, 1});
        markChosenDigit(missions);
    }
    markChosenDigit(skills);
    if (row.mapCount != 0) writeAt(row.map.column, row.map.row, settings.mapNumber);
    // After the value rules every value is one of its set.
    if (row.classes)
        writeShown<HexenClass>(hexenClassCell.column, hexenClassCell.row, settings.hexenClass);
    writeShown<NetworkDevice>(networkDeviceCell.column, networkDeviceCell.row,
                              settings.networkDevice);
    writeShown<GameType>(gameTypeCell.column, gameTypeCell.row, settings.gameType);
    setTextColor(valueColor);
    showLevelInfo();
    drawNetworkPanel();
    drawMiscLabels(settings.miscPage);
    drawMiscValues(settings.miscPage);
}

// The page's boxes in their brackets and its labels; where only the other
// page has a box, its brackets and label are blanked.
void drawMiscLabels(int page) {
    page = shownPage(page);
    mouseHide();
    setColors(labelColors);
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page == page || boxOnPage(page, option.column, option.row)) continue;
        gotoXY(option.column - 1, option.row);
        writeRepeated(' ', 3 + 1 + labelCells(option));
    }
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page == page) writeAt(option.column - 1, option.row, "[ ]");
    }
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page == page) writeAt(option.column + 3, option.row, option.label);
    }
    drawPageButton(page);
    setColors(mainScreenColors);
    mouseShow();
}

// Each value in the form its entry leaves: the values that count as missing
// while "0" are never empty, their rules make them "0"; the others show
// "<none>" then.
void drawMiscValues(int page) {
    page = shownPage(page);
    // Has to precede the loop, since the rules may change the very values it writes.
    applyPageRules(page);
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page == page && option.value != nullptr)
            writeFieldValue(fieldOf(*option.value));
    }
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page != page) continue;
        gotoXY(option.column, option.row);
        writeChar(optionIsOn(option) ? checkMark : ' ');
    }
}

}  // namespace zolt
