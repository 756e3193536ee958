#include "shell/mainscreen.h"
#include "editors/editfield.h"
#include "editors/levelinfo.h"
#include "editors/networkpanel.h"
#include "editors/shown.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screens/widgets.h"
#include "settings/defaults.h"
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
    {3, 17, "Episode :"},        {3, 18, "Mission :"},  {3, 19, "Skill   :"},
    {42, 14, "[ ]"},             {65, 14, "[ ]"},       {42, 15, "[ ]"},
    {65, 15, "[ ]"},             {42, 16, "[ ]"},       {65, 16, "[ ]"},
    {42, 17, "[ ]"},             {42, 18, "[ ]"}};

constexpr Placed buttons[] = {
    {3, 22, "  Start Game  "},    {3, 24, " Start Single "},
    {20, 22, "   Add PWADs    "}, {20, 24, " Add Parameters "},
    {39, 22, "  DosShell  "},     {39, 24, " About Prog "},
    {54, 22, " MODEM.CFG "},      {54, 24, " Phonebook "},
    {69, 22, "   Quit   "},       {69, 24, " ID Setup "}};

constexpr int missionRow = 10;
constexpr int secondMissionRow = 11;
constexpr int episodeRow = 8;
constexpr int skillRow = 13;
constexpr int skillMarkColumn = 25;

void writeLabel(int column, int row, const char* text) {
    setTextColor(yellow);
    writeAt(column, row, text);
}

// Digits first..last, three columns apart, from `column`.
void writeDigitRow(int column, int row, int first, int last) {
    setTextColor(valueColor);
    gotoXY(column, row);
    for (int digit = first; digit <= last; ++digit) {
        if (digit > first) writeText("  ");
        writeChar(static_cast<char>('0' + digit));
    }
}

void writeArrowButtons(int downColumn, int upColumn, int row, int color) {
    setTextColor(color);
    setBackground(blue);
    writeAt(downColumn, row, " \x19 ");
    writeAt(upColumn, row, " \x18 ");
    setBackground(red);
}

void drawEpisodeRows(int episodeColumn, int episodes) {
    writeLabel(3, episodeRow, "Episode");
    writeDigitRow(episodeColumn, episodeRow, 1, episodes);
    writeLabel(3, missionRow, "Mission");
    writeDigitRow(29, missionRow, 1, 4);
    writeDigitRow(26, secondMissionRow, 5, 9);
}

void drawDoomRows() { drawEpisodeRows(29, 4); }
void drawHereticRows() { drawEpisodeRows(23, 6); }

void drawDoom2Rows() {
    writeLabel(3, episodeRow, "Select Doom 2 Levelnumber (1-");
    writeNumber(maxMap());
    writeChar(')');
    writeLabel(3, missionRow, "Doom 2 Map: ");
    writeArrowButtons(18, 22, missionRow, yellow);
}

void drawHexenRows() {
    writeLabel(3, episodeRow, "Hexen Levelmap (1-");
    writeNumber(maxMap());
    writeText("): ");
    writeArrowButtons(29, 33, episodeRow, lightCyan);
    writeLabel(3, missionRow, "Hexen Character Class");
}

struct GamePanel {
    const char* exe;
    const char* title;
    void (*drawRows)();
    int episodeMarkColumn;  // where the mark of episode 1 starts; 0: a map game
};

constexpr GamePanel gamePanels[] = {
    {"DOOM.EXE", "            Doom Options            ", drawDoomRows, 28},
    {"DOOM2.EXE", "           Doom ][ Options          ", drawDoom2Rows, 0},
    {"HERETIC.EXE", "          Heretic Options           ", drawHereticRows, 22},
    {"HEXEN.EXE", "           Hexen Options            ", drawHexenRows, 0}};

const GamePanel* currentGamePanel() {
    for (const GamePanel& panel : gamePanels)
        if (gameIs(panel.exe)) return &panel;
    return nullptr;
}

const FrameRow& frameRow(int row) {
    for (const FrameLine& line : frameLines)
        if (line.row == row) return line.pieces;
    return open;
}

void drawFrame() {
    setTextColor(yellow);
    setBackground(red);
    for (int row = frameTop; row <= frameBottom; ++row) {
        const FrameRow& piece = frameRow(row);
        gotoXY(1, row);
        writeChar(piece.left);
        writeRepeated(piece.leftFill, frameMiddle - 2);
        writeChar(piece.middle);
        writeRepeated(piece.rightFill, screenColumns - frameMiddle - 1);
        writeChar(piece.right);
    }
    for (const Placed& label : frameLabels) writeAt(label.column, label.row, label.text);
}

void drawGamePanel() {
    const GamePanel* panel = currentGamePanel();
    if (panel == nullptr) return;
    setTextColor(blue);
    setBackground(lightGrey);
    writeAt(3, 6, panel->title);
    setBackground(red);
    panel->drawRows();
}

// A chosen digit stands out as a black three-cell block.
void markDigit(int column, int row, const TextBase& digit) {
    setBackground(black);
    gotoXY(column, row);
    writeChar(' ');
    writeText(digit);
    writeChar(' ');
}

int digitOf(const TextBase& value) { return value[0] - '0'; }

// Pre: the value rules hold, so episode and mission are digits of the game.
void markEpisodeAndMission(int episodeMarkColumn) {
    markDigit(episodeMarkColumn + 3 * (digitOf(settings.episode) - 1), episodeRow,
              settings.episode);
    int mission = digitOf(settings.mission);
    if (mission <= 4)
        markDigit(28 + 3 * (mission - 1), missionRow, settings.mission);
    else
        markDigit(25 + 3 * (mission - 5), secondMissionRow, settings.mission);
}

// After the value rules every value is one of these.
constexpr ShownValue hexenClassesShown[] = {{"-CLASS 0", "Fighter"},
                                       {"-CLASS 1", " Cleric"},
                                       {"-CLASS 2", "   Mage"},
                                       {"-RANDCLASS", " Random"}};
constexpr ShownValue devicesShown[] = {
    {"Serial", "Serial Cable"}, {"Modem", "       Modem"}, {"IPX Network", " IPX Network"}};
constexpr ShownValue gameTypesShown[] = {{"-COOPERATIVE", "   Cooperative"},
                                    {"-DEATHMATCH", "    Deathmatch"},
                                    {"-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"}};

// The misc panel. Its labels keep their trailing blanks: they erase the
// other page's label and value.
struct MiscLabel {
    int row;
    const char* left;   // from column 46
    const char* right;  // from column 69, or none
};

constexpr MiscLabel page1Labels[] = {{14, "No Monsters      ", "Respawn    "},
                                     {15, "Load Savegame:   ", "Turbo:     "},
                                     {16, "Timer:           ", "Fast       "},
                                     {17, "No Sfx           ", nullptr},
                                     {18, "No music         ", nullptr}};
constexpr MiscLabel page2Labels[] = {{14, "Load Parameters  ", "Load PWADs"},
                                     {15, "Record:          ", "Max:      "},
                                     {16, "Play:            ", "No Mouse  "},
                                     {17, "No Joystick      ", nullptr},
                                     {18, "VFX-1:           ", nullptr}};

// A check box shows checkMark while its setting holds `on`: a parameter
// switch its parameter, a check flag checkMark, an enable switch "YES".
struct Box {
    int column, row;
    const TextBase* setting;
    const char* on;
};

constexpr char checkMarkText[] = {checkMark, 0};

constexpr Box page1Boxes[] = {
    {43, 14, &settings.noMonsters, "-NOMONSTERS"}, {66, 14, &settings.respawn, "-RESPAWN"},
    {66, 15, &settings.turbo, "-TURBO"},           {43, 16, &settings.timer, "-TIMER"},
    {66, 16, &settings.fast, "-FAST"},             {43, 17, &settings.noSfx, "-NOSFX"},
    {43, 18, &settings.noMusic, "-NOMUSIC"},       {43, 15, &settings.loadGame, "-LOADGAME"}};
constexpr Box page2Boxes[] = {
    {43, 18, &settings.vfxFlag, checkMarkText},  {43, 15, &settings.recordFlag, checkMarkText},
    {43, 16, &settings.playFlag, checkMarkText}, {66, 15, &settings.maxDemoFlag, checkMarkText},
    {43, 14, &settings.paramsEnabled, "YES"},    {66, 14, &settings.pwadsEnabled, "YES"},
    {66, 16, &settings.noMouse, "-NOMOUSE"},     {43, 17, &settings.noJoy, "-NOJOY"}};

// Each value in the form its entry leaves: the page 1 values are never
// empty, their rules make them "0"; the page 2 values show "<none>" then.
constexpr Field page1Values[] = {Field::savegameNumber, Field::turboValue, Field::timerValue};
constexpr Field page2Values[] = {Field::recordName, Field::playName, Field::maxDemoSize,
                                 Field::vfxParams};

struct MiscPage {
    const MiscLabel* labels;
    const Box* boxes;
    const Field* values;
    int labelCount, boxCount, valueCount;
    void (*applyRules)();
};

template <int Labels, int Boxes, int Values>
constexpr MiscPage miscPage(const MiscLabel (&labels)[Labels], const Box (&boxes)[Boxes],
                            const Field (&values)[Values], void (*applyRules)()) {
    return MiscPage{labels, boxes, values, Labels, Boxes, Values, applyRules};
}

constexpr MiscPage miscPages[] = {
    miscPage(page1Labels, page1Boxes, page1Values, applyPage1Rules),
    miscPage(page2Labels, page2Boxes, page2Values, applyPage2Rules)};

const MiscPage& pageFor(int page) { return miscPages[page == 2 ? 1 : 0]; }

void blankBoxInteriors() {
    for (int row = 14; row <= 18; ++row) writeAt(43, row, " ");
    for (int row = 14; row <= 16; ++row) writeAt(66, row, " ");
}

void drawPageButton(int page) {
    char label[] = " Page 1 of 2 ";
    label[6] = static_cast<char>('0' + page);
    drawShadowedButton(65, 18, label, red);
}
}  // namespace

void drawMainFrame() {
    setBackground(blue);
    setTextColor(yellow);
    clearScreen();
    drawTitleBar();
    setBackground(blue);
    gotoXY(1, 2);
    writeRepeated(' ', screenColumns);
    drawFrame();
    for (const Placed& button : buttons)
        drawShadowedButton(button.column, button.row, button.text, blue);
    setTextColor(blue);
    setBackground(lightGrey);
    writeAt(42, 12, "            Misc. Options            ");
    drawGamePanel();
    setBackground(red);
    writeDigitRow(26, skillRow, 1, 5);
    maxPlayers = gameIs("HEXEN.EXE") ? 8 : 4;
    applyFrameRules();
}

void drawMainValues() {
    applyValueRules(gameExe, maxMap());
    setTextColor(valueColor);
    const GamePanel* panel = currentGamePanel();
    if (panel != nullptr && panel->episodeMarkColumn != 0)
        markEpisodeAndMission(panel->episodeMarkColumn);
    markDigit(skillMarkColumn + 3 * (digitOf(settings.skill) - 1), skillRow, settings.skill);
    setBackground(red);
    if (gameIs("DOOM2.EXE")) writeAt(15, 10, settings.mapNumber);
    if (gameIs("HEXEN.EXE")) {
        writeAt(26, 8, settings.mapNumber);
        writeShown(32, 10, settings.hexenClass, hexenClassesShown);
    }
    writeShown(27, 4, settings.networkDevice, devicesShown);
    writeShown(25, 15, settings.gameType, gameTypesShown);
    setTextColor(valueColor);
    showLevelInfo();
    drawNetworkPanel();
    drawMiscLabels(settings.miscPage);
    drawMiscValues(settings.miscPage);
}

void drawMiscLabels(int page) {
    const MiscPage& misc = pageFor(page);
    mouseHide();
    setTextColor(yellow);
    setBackground(red);
    blankBoxInteriors();
    for (int i = 0; i < misc.labelCount; ++i) {
        const MiscLabel& label = misc.labels[i];
        writeAt(46, label.row, label.left);
        if (label.right != nullptr) writeAt(69, label.row, label.right);
    }
    drawPageButton(page == 2 ? 2 : 1);
    setTextColor(white);
    setBackground(red);
    mouseShow();
}

void drawMiscValues(int page) {
    const MiscPage& misc = pageFor(page);
    misc.applyRules();
    for (int i = 0; i < misc.valueCount; ++i) writeFieldValue(misc.values[i]);
    for (int i = 0; i < misc.boxCount; ++i) {
        const Box& box = misc.boxes[i];
        gotoXY(box.column, box.row);
        writeChar(*box.setting == box.on ? checkMark : ' ');
    }
}

}  // namespace zolt
