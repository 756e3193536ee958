#include "screens/parameters.h"
#include "editors/editfield.h"
#include "platform/colors.h"
#include "platform/hostgame.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "screens/frame.h"
#include "screens/widgets.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int flagColumn = 17;
constexpr int textColumn = 20;
constexpr int textWidth = 47;
constexpr int firstColumn = 15;
constexpr int lastColumn = 67;

constexpr Button back = {33, 21, " Back to program ", rowArea(21, 33, 49)};
// Covers all 25 rows; parameterOn decides whether the row under the pointer holds a parameter.
constexpr Area parameterColumns = {firstColumn, lastColumn, 1, 25};

// Must be false before runSubScreen, or the first pass would close the screen.
bool leave;

// Parameter n (from 1) lives on row 2n + 6.
int rowOf(int parameter) { return 2 * parameter + 6; }
// The parameter on a row, 0 when the row holds none.
int parameterOn(int row) {
    // Searching rowOf keeps the two in step and rejects the rows between: row 12 gives 3, row 13
    // gives 0.
    for (int parameter = 1; parameter <= customParameters; ++parameter)
        if (rowOf(parameter) == row) return parameter;
    return 0;
}

// The characters of the VFX-1 parameters, in a field 47 wide. Where the
// host's names are Unix names, a parameter may name a file: it keeps its
// case and takes "/".
constexpr FieldRule parameterEntry(bool unixNames) {
    FieldRule rule{};
    rule.width = textWidth;
    rule.longest = textWidth;
    rule.accepted = unixNames ? "  --..//09::AZ\\\\az" : "  --..09::AZ\\\\az";
    rule.escEmpties = true;
    rule.start = EntryStart::current;
    rule.upperCase = !unixNames;
    rule.shown = ShownForm::text;
    rule.finalWidth = textWidth;
    rule.typingBackground = black;
    return rule;
}

constexpr FieldRule dosParameterEntry = parameterEntry(false);
constexpr FieldRule unixParameterEntry = parameterEntry(true);

void writeFlag(int parameter) {
    setColors(mainScreenColors);
    gotoXY(flagColumn, rowOf(parameter));
    writeChar(isChecked(settings.paramFlag[parameter - 1]) ? checkMark : ' ');
}

void drawLayout() {
    drawSubScreen();
    setColors(labelColors);
    drawBox(doubleBox, 14, 5, 68, 17);
    writeCentred(14, 68, 6, "Select parameters to enable/disable");
    drawSeparator(doubleBox, 14, 68, 7);
    for (int parameter = 1; parameter <= customParameters; ++parameter)
        writeAt(16, rowOf(parameter), "[ ]");
    // writeFlag leaves mainScreenColors set, so the text after it takes those colours.
    for (int parameter = 1; parameter <= customParameters; ++parameter) {
        writeFlag(parameter);
        writeAt(textColumn, rowOf(parameter), settings.paramText[parameter - 1]);
    }
    drawButton(back);
}

void toggle() {
    mouseHide();
    int parameter = parameterOn(mouseRow);
    if (parameter != 0) {
        TextBase& flag = settings.paramFlag[parameter - 1];
        flag.assign(isChecked(flag) ? " " : checkMarkText);
        writeFlag(parameter);
    }
    mouseShow();
    pause(300);
}

void editParameter(int parameter) {
    const FieldRule& rule = hostNamesAreUnix() ? unixParameterEntry : dosParameterEntry;
    Text<255> buffer;
    buffer = settings.paramText[parameter - 1];
    editText(textColumn, rowOf(parameter), buffer, rule);
    settings.paramText[parameter - 1] = buffer;
}

bool drawn() {
    drawLayout();
    return true;
}

bool pass() {
    if (leftButton()) {
        if (pointerOn(back)) leave = true;
        // A click on the button is also within these columns, but row 21 holds no parameter, so
        // toggle then changes no flag.
        if (pointerIn(parameterColumns)) toggle();
    }
    if (rightButton() && pointerIn(parameterColumns) && parameterOn(mouseRow) != 0)
        editParameter(parameterOn(mouseRow));
    return !leave;
}

// One span per parameter row, not parameterColumns as a whole, so that Tab stops at each.
int listSpans(ClickSpan* spans, int capacity) {
    int count = 0;
    for (int parameter = 1; parameter <= customParameters; ++parameter)
        count = addClickSpans(spans, count, capacity, rowArea(rowOf(parameter), firstColumn, lastColumn));
    return addClickSpans(spans, count, capacity, back.hit);
}

constexpr SubScreen parametersScreen = {drawn, nullptr, 0, pass, nullptr, nullptr, false, listSpans};
}  // namespace

void openParametersScreen() {
    leave = false;
    runSubScreen(parametersScreen);
}

}  // namespace zolt
