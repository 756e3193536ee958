#include "editors/editfield.h"
#include "editors/levelinfo.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/hostgame.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr const char* digits = "09";
constexpr const char* demoName = "09AZaz";
// Read in pairs: "--", "..", "::" and the backslashes each admit a single character, as do the two
// leading blanks.
constexpr const char* vfxCharacters = "  --..09::AZ\\\\az";
// The pair "(*" admits ( ) and *, and ",." admits comma, hyphen and full stop.
constexpr const char* callWaitingCharacters = "  (*,.09AZaz";
constexpr const char* callNumberCharacters = "  (),.09AZaz";

// Members not set here stay zero from the braces: no bound, no text for an empty entry, no wider
// clearing, no dependents. The functions below change only what differs for their field.
constexpr FieldRule rule(TextBase* setting, int column, int row, int width, int longest,
                         const char* accepted, EntryStart start, ShownForm shown) {
    FieldRule result{};
    result.setting = setting;
    result.column = column;
    result.row = row;
    result.width = static_cast<unsigned char>(width);
    result.longest = static_cast<unsigned char>(longest);
    result.accepted = accepted;
    result.start = start;
    result.shown = shown;
    result.finalWidth = static_cast<unsigned char>(width);
    result.typingBackground = black;
    return result;
}

constexpr FieldRule number(FieldRule base, const char* whenEmpty, long highest,
                           OverHighest overHighest) {
    base.whenEmpty = whenEmpty;
    base.highest = highest;
    base.overHighest = overHighest;
    return base;
}

constexpr FieldRule upperCased(FieldRule base) {
    base.upperCase = true;
    return base;
}

// A demo's file name.
constexpr FieldRule demoFileName(FieldRule base) {
    base = upperCased(base);
    base.typedCaseOnUnix = true;
    return base;
}

// A network panel field at the cell its row gives.
constexpr FieldRule panelValue(TextBase* setting, const NetworkField& field, const char* accepted,
                               EntryStart start, ShownForm shown) {
    return rule(setting, field.valueColumn, field.row, field.valueWidth, field.valueWidth,
                accepted, start, shown);
}

constexpr FieldRule ipxPortRule() {
    return number(panelValue(&settings.ipxPort, networkField::ipxPort, digits,
                             EntryStart::emptyKeepingPrevious, ShownForm::rightAligned),
                  nullptr, 64000, OverHighest::previous);
}

// The value of a misc option, at the cell its row gives.
constexpr FieldRule optionValue(Option option, int width, int longest, const char* accepted,
                                EntryStart start, ShownForm shown) {
    const MiscOption& row = miscOption(option);
    return rule(row.value, valueColumn(row), row.row, width, longest, accepted, start, shown);
}

constexpr FieldRule maxDemoSizeRule() {
    FieldRule result = optionValue(Option::maxDemo, 4, 4, digits, EntryStart::current,
                                   ShownForm::kilobytesOrNone);
    result.clearWidth = 6;  // the old value and its "k"
    result.finalWidth = 6;  // the width of "<none>"
    return result;
}

constexpr FieldRule mapNumberRule() {
    FieldRule result = number(rule(&settings.mapNumber, 0, 0, mapNumberCells, mapNumberCells,
                                   digits, EntryStart::empty, ShownForm::text),
                              "1", -1, OverHighest::highest);
    result.zeroGivesWhenEmpty = true;
    result.redrawDependents = showLevelInfo;
    return result;
}

constexpr FieldRule playersRule() {
    FieldRule result = number(panelValue(&settings.players, networkField::players, "",
                                         EntryStart::empty, ShownForm::text),
                              "2", 0, OverHighest::nothing);
    result.playerDigits = true;
    return result;
}

constexpr FieldRule vfxParamsRule() {
    FieldRule result = upperCased(optionValue(Option::vfx, 10, 10, vfxCharacters,
                                              EntryStart::current, ShownForm::textOrNone));
    result.escEmpties = true;
    return result;
}

constexpr FieldRule callWaitingRule() {
    FieldRule result = panelValue(&settings.callWaitingSeq, networkField::callWaiting,
                                  callWaitingCharacters, EntryStart::current,
                                  ShownForm::rightAlignedOrNone);
    result.clearOffset = -1;  // where "<none>" starts
    result.clearWidth = 6;
    return result;
}

constexpr FieldRule callNumberRule() {
    FieldRule result = panelValue(&settings.callNumber, networkField::callNumber,
                                  callNumberCharacters, EntryStart::current, ShownForm::typed);
    result.typingBackground = callerBackground;
    return result;
}

struct FieldRow {
    Field field;
    FieldRule rule;
};

constexpr FieldRow fieldTable[] = {
    {Field::ipxPort, ipxPortRule()},
    {Field::recordName, demoFileName(optionValue(Option::record, 8, 8, demoName,
                                                 EntryStart::current, ShownForm::textOrNone))},
    {Field::playName, demoFileName(optionValue(Option::play, 8, 8, demoName, EntryStart::current,
                                               ShownForm::textOrNone))},
    {Field::maxDemoSize, maxDemoSizeRule()},
    {Field::mapNumber, mapNumberRule()},
    {Field::players, playersRule()},
    {Field::savegameNumber, number(optionValue(Option::loadGame, 1, 1, "05", EntryStart::empty,
                                               ShownForm::text),
                                   "0", 0, OverHighest::nothing)},
    {Field::timerValue, number(optionValue(Option::timer, 2, 2, digits, EntryStart::empty,
                                           ShownForm::text),
                               "0", 0, OverHighest::nothing)},
    {Field::turboValue, number(optionValue(Option::turbo, 3, 3, digits, EntryStart::empty,
                                           ShownForm::text),
                               "0", 250, OverHighest::highest)},
    {Field::vfxParams, vfxParamsRule()},
    {Field::callWaitingSeq, callWaitingRule()},
    {Field::callNumber, callNumberRule()},
};

// A misc option's value owns on the screen the cells its row gives it.
constexpr bool valuesFitTheirRows() {
    for (const MiscOption& option : miscOptions) {
        if (option.value == nullptr) continue;
        bool found = false;
        for (const FieldRow& row : fieldTable)
            if (row.rule.setting == option.value) {
                found = true;
                if (row.rule.finalWidth != option.valueCells) return false;
            }
        if (!found) return false;
    }
    return true;
}
static_assert(valuesFitTheirRows());

bool inRanges(const char* ranges, unsigned char c) {
    // Stops at the end of the string; a last character without a partner is ignored.
    for (; ranges[0] != 0 && ranges[1] != 0; ranges += 2)
        if (c >= static_cast<unsigned char>(ranges[0]) && c <= static_cast<unsigned char>(ranges[1]))
            return true;
    return false;
}

bool accepts(const FieldRule& rule, unsigned char c) {
    // With mostPlayers 4 this takes '2' to '4'. The sum has to stay within one digit, as the field
    // holds one character.
    if (rule.playerDigits) return c >= '2' && c <= '0' + game().mostPlayers;
    return rule.accepted != nullptr && inRanges(rule.accepted, c);
}

void blank(int column, int row, int width) {
    gotoXY(column, row);
    writeRepeated(' ', width);
}

// The field as typed so far, with the cursor after its last character. Of a
// text longer than the field, from a hand-edited file, its end is shown.
void redrawEntry(int column, int row, const FieldRule& rule, const TextBase& entry) {
    // Clears the whole field first, otherwise a character removed by Backspace would stay on the
    // screen.
    blank(column, row, rule.width);
    if (entry.length() <= rule.width) {
        writeAt(column, row, entry);
        return;
    }
    Text<255> end;
    // With width 8 and a text of 10 characters, copying starts at index 2 and shows the last
    // eight.
    for (int i = entry.length() - rule.width; i < entry.length(); ++i) end.append(entry[i]);
    writeAt(column, row, end);
}

// Changes `entry` in place and returns only on Enter. Keys that change nothing skip the redraw.
void readEntry(int column, int row, const FieldRule& rule, TextBase& entry) {
    for (;;) {
        unsigned char key = readKey();
        if (key == keyEnter) return;
        if (key == 0) {
            // An extended key arrives as two reads, 0 and then its scan code. Without this read
            // the scan code could be taken for a typed character.
            readKey();  // an extended key's scan code: it types nothing
            continue;
        }
        if (key == keyBackspace) {
            tone(100, 10);
            entry.truncate(entry.length() - 1);
        } else if (key == keyEscape && rule.escEmpties) {
            // In fields without escEmpties, Escape goes on to accepts(), whose ranges all start at
            // the blank or above, and is ignored.
            entry.clear();
        } else if (accepts(rule, key) && entry.length() < rule.longest) {
            // The length is tested before the append, so an overlong text takes no characters
            // until Backspace has brought it below `longest`.
            entry.append(static_cast<char>(key));
        } else {
            continue;
        }
        redrawEntry(column, row, rule, entry);
    }
}

// The map bound is read at each call, so it follows the game chosen at that moment.
long highestOf(const FieldRule& rule) { return rule.highest == -1 ? game().mapCount : rule.highest; }

void upperCase(TextBase& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text[i] >= 'a' && text[i] <= 'z') text.setAt(i, static_cast<char>(text[i] - 'a' + 'A'));
}

// Numbers are compared by value; the text keeps what was typed unless the
// rule replaces it. Only the number fields, of at most five digits, are read
// as numbers.
void finish(const FieldRule& rule, TextBase& entry, const TextBase& previous) {
    if (rule.upperCase && !(rule.typedCaseOnUnix && hostNamesAreUnix())) upperCase(entry);
    bool numeric = rule.highest != 0 || rule.zeroGivesWhenEmpty;
    long value = 0;
    bool isNumber = numeric && entry.toNumber(value);
    bool empty = entry.isEmpty() || (rule.zeroGivesWhenEmpty && isNumber && value < 1);
    long highest = highestOf(rule);
    if (isNumber && highest != 0 && value > highest) {
        if (rule.overHighest == OverHighest::previous) {
            entry.assign(previous);
        } else if (rule.overHighest == OverHighest::highest) {
            entry.clear();
            entry.appendNumber(highest);
        }
        return;
    }
    if (!empty) return;
    if (rule.start == EntryStart::emptyKeepingPrevious)
        entry.assign(previous);
    else if (rule.whenEmpty != nullptr)
        entry.assign(rule.whenEmpty);
}

int shownCells(const FieldRule& rule) {
    // One of the six final cells is left for the "k", so up to five characters of the size are
    // drawn.
    return rule.shown == ShownForm::kilobytesOrNone ? rule.finalWidth - 1 : rule.width;
}

// The first `cells` characters of `text`.
void cutTo(const TextBase& text, int cells, TextBase& cut) {
    cut.assign(text);
    cut.truncate(cells);
}

void writeCut(const TextBase& text, int cells) {
    Text<255> cut;
    cutTo(text, cells, cut);
    writeText(cut);
}

// The cut comes first, so that the text handed on is no longer than the cells it is aligned in.
void writeRightAlignedCut(const TextBase& text, int cells) {
    Text<255> cut;
    cutTo(text, cells, cut);
    writeRightAligned(cut, cells);
}

// Writes without blanking: whoever calls it must have cleared the old text and set the colours. It
// draws a cut copy and leaves the setting whole.
void writeFinalForm(int column, int row, const FieldRule& rule, const TextBase& text) {
    int cells = shownCells(rule);
    gotoXY(column, row);
    switch (rule.shown) {
    case ShownForm::text:
    case ShownForm::typed:
        writeCut(text, cells);
        break;
    case ShownForm::textOrNone:
        if (text.isEmpty()) writeText("<none>");
        else writeCut(text, cells);
        break;
    case ShownForm::rightAligned:
        writeRightAlignedCut(text, cells);
        break;
    case ShownForm::rightAlignedOrNone:
        if (text.isEmpty())
            writeAt(column - 1, row, "<none>");
        else
            writeRightAlignedCut(text, cells);
        break;
    case ShownForm::kilobytesOrNone:
        if (text.isEmpty()) {
            writeText("<none>");
        } else {
            writeCut(text, cells);
            writeChar('k');
        }
        break;
    }
}

// The reference points into the constant table, so it stays valid after the return.
const FieldRule& ruleOf(Field field) {
    for (const FieldRow& row : fieldTable)
        if (row.field == field) return row.rule;
    return fieldTable[0].rule;
}
}  // namespace

const FieldRule& fieldRule(Field field) { return ruleOf(field); }

// Compares addresses, not texts: it must be given the setting object itself, since a copy with the
// same text matches no row.
Field fieldOf(const TextBase& setting) {
    for (const FieldRow& row : fieldTable)
        if (row.rule.setting == &setting) return row.field;
    return fieldTable[0].field;
}

void editText(int column, int row, TextBase& text, const FieldRule& rule) {
    mouseHide();
    if (rule.clearWidth != 0) {
        setTextColor(valueColor);
        setBackground(red);
        blank(column + rule.clearOffset, row, rule.clearWidth);
    }
    setTextColor(valueColor);
    showCursor();
    if (rule.typingBackground != callerBackground) setBackground(rule.typingBackground);
    Text<255> previous;
    // Must be saved before the text is cleared, as finish() may put it back.
    previous.assign(text);
    // Only what is typed is limited: a longer text from a hand-edited file
    // stays whole unless Backspace takes from it.
    if (rule.start != EntryStart::current) text.clear();
    redrawEntry(column, row, rule, text);
    readEntry(column, row, rule, text);
    finish(rule, text, previous);
    // Goes back to red before the blanking, which would otherwise leave black cells around the
    // final form.
    if (rule.typingBackground != callerBackground) setBackground(red);
    blank(column, row, rule.finalWidth);
    writeFinalForm(column, row, rule, text);
    // By now the text is final, so dependents such as the level info see the corrected number and
    // not the typed one.
    if (rule.redrawDependents != nullptr) rule.redrawDependents();
    hideCursor();
    mouseShow();
}

// Takes everything but the position from the table row, so one field can be edited wherever the
// caller has drawn it.
void editField(int column, int row, Field field) {
    const FieldRule& rule = ruleOf(field);
    editText(column, row, *rule.setting, rule);
}

void editField(Field field) {
    const FieldRule& rule = ruleOf(field);
    editField(rule.column, rule.row, field);
}

// Blanks nothing, so a shorter value leaves the end of a longer one visible unless the caller has
// cleared the field.
void writeFieldValue(int column, int row, Field field) {
    const FieldRule& rule = ruleOf(field);
    writeFinalForm(column, row, rule, *rule.setting);
}

void writeFieldValue(Field field) {
    const FieldRule& rule = ruleOf(field);
    writeFieldValue(rule.column, rule.row, field);
}

}  // namespace zolt
