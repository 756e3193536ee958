/*
 * Edits settings.callNumber in place with typeEntry, hiding the mouse and showing the cursor
 * around the call because typeEntry needs both.
 */
#include "screens/callnumber.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "screens/entry.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace {
bool acceptsNumberKey(unsigned char key) {
    return key == ' ' || key == '(' || key == ')' || key == ',' || key == '-' || key == '.' ||
           (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

// Width equals longest, so a full number exactly fills the blanked cells.
constexpr EntryRules numberEntry = {17, 17, acceptsNumberKey, false};
}  // namespace

void editCallNumber(int column, int row) {
    mouseHide();
    setTextColor(valueColor);
    showCursor();
    typeEntry(column, row, settings.callNumber, numberEntry);
    hideCursor();
    mouseShow();
}
