#include "shell/settingsfile.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "settings/config.h"

namespace zolt {

namespace {
void reportConfiguration(ConfigRead found) {
    switch (found) {
    case ConfigRead::file: writeText("Configuration file ....... ZOLT.CFG"); break;
    case ConfigRead::missing:
        writeText("Configuration file ....... not found - using ZOLT default settings");
        break;
    case ConfigRead::unreadable:
        writeText("Configuration file ....... can't be read - using defaults, ZOLT.CFG kept as is");
        break;
    }
    writeLineBreak();
}

void reportWriteFailure() {
    clearScreen();
    writeText("Oops! I (the computer) can't create the CFG file, because an error occured!");
}
}  // namespace

void loadSettings() { reportConfiguration(readSettings()); }

void saveSettings() {
    setTextColor(lightGrey);
    gotoXY(1, 24);
    if (!writeSettings()) reportWriteFailure();
}

}  // namespace zolt
