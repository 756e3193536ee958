/*
 * Edits the caller's text directly, key by key, so there is no cancelling: Enter ends the loop and
 * leaves whatever was typed so far.
 */
#include "screens/entry.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sound.h"

void redrawField(int column, int row, const TextBase& text, int width) {
    gotoXY(column, row);
    writeRepeated(' ', width);
    writeAt(column, row, text);
}

// Where escapeEmpties is false, Esc reaches rules.accepts, which must refuse it for the key to be
// ignored.
void typeEntry(int column, int row, TextBase& text, const EntryRules& rules) {
    redrawField(column, row, text, rules.width);
    for (;;) {
        unsigned char key = readKey();
        if (key == keyEnter) return;
        if (key == keyBackspace) {
            tone(100, 10);
            text.truncate(text.length() - 1);
        } else if (key == keyEscape && rules.escapeEmpties) {
            text.clear();
        } else if (key != 0 && rules.accepts(key) && text.length() < rules.longest) {
            text.append(static_cast<char>(key));
        } else {
            continue;
        }
        redrawField(column, row, text, rules.width);
    }
}
