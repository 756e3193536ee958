#pragma once
#include "platform/text.h"

namespace zolt {

// The typed fields: a click on one of them reads keys until Enter and leaves
// the result in the setting. Every rule of an entry lives in its FieldRule.

enum class Field : unsigned char {
    ipxPort,
    recordName,
    playName,
    maxDemoSize,
    mapNumber,
    players,
    savegameNumber,
    timerValue,
    turboValue,
    vfxParams,
    callWaitingSeq,
    callNumber,
};

enum class EntryStart : unsigned char {
    empty,
    current,
    emptyKeepingPrevious,  // the previous value comes back when the entry is refused
};

// What a value above `highest` gives.
enum class OverHighest : unsigned char { nothing, previous, highest };

// How a finished value is shown on its field.
enum class ShownForm : unsigned char {
    text,
    textOrNone,          // "<none>" when empty
    rightAligned,        // in `width` columns
    rightAlignedOrNone,  // "<none>" written from one column to the left when empty
    kilobytesOrNone,     // the text and "k", "<none>" when empty
    typed,               // as typed; the caller draws the final form
};

constexpr int callerBackground = -1;  // typed on the background the caller set

struct FieldRule {
    TextBase* setting;  // nullptr: the caller passes the text
    int column, row;    // 0: the caller passes the position
    unsigned char width;    // cells blanked before the field is rewritten
    unsigned char longest;  // the longest entry
    // Inclusive ranges of accepted characters, two characters each.
    const char* accepted;
    bool playerDigits;  // digits 2 to the game's most players
    bool escEmpties;
    EntryStart start;
    // The finishing rule after Enter.
    bool upperCase;
    const char* whenEmpty;  // what an empty entry gives; nullptr: stays empty
    long highest;           // 0: no bound; -1: the game's map count
    OverHighest overHighest;
    bool zeroGivesWhenEmpty;  // a value below 1 counts as empty
    ShownForm shown;
    // A wider area blanked in the option colours before typing starts, from
    // `clearOffset` columns beside the field; 0 cells: none.
    signed char clearOffset;
    unsigned char clearWidth;
    unsigned char finalWidth;  // cells blanked on red before the final form
    int typingBackground;      // black, or callerBackground
    void (*redrawDependents)();  // after the final form, before the cursor goes
    // Where the host names files as Unix does, upperCase leaves the case as
    // typed: the engines there look for the file by that name.
    bool typedCaseOnUnix;
};

const FieldRule& fieldRule(Field field);
// The field whose entry edits `setting`. Pre: there is one.
Field fieldOf(const TextBase& setting);

// The entry of `field` at the position of its table row.
void editField(Field field);
// The entry of `field` at a position the caller gives.
void editField(int column, int row, Field field);
// The entry loop of `rule` on `text`, for an entry whose text is not a
// setting of its own.
void editText(int column, int row, TextBase& text, const FieldRule& rule);

// Writes the final form of the field's setting at its position in the
// current colours, cut to the cells the field owns: a longer value read from
// a hand-edited file keeps its text but is not drawn over the next field.
void writeFieldValue(int column, int row, Field field);
void writeFieldValue(Field field);

}  // namespace zolt
