#include "launch/outside.h"
#include "launch/handover.h"
#include "platform/colors.h"
#include "platform/dos.h"
#include "platform/mouse.h"
#include "platform/programs.h"
#include "platform/screen.h"

namespace zolt {

namespace {
int runInterpreter(const char* tail) {
    handBackVectors();
    int started = runCommandInterpreter(Text<126>(tail));
    takeOverVectors();
    return started;
}

// The screen blanked, light grey on black, while the program runs.
void runOnBlankScreen(const char* tail, const char* program) {
    mouseHide();
    saveScreen();
    int started = runInterpreter(tail);
    returnToStartDir();
    reportWhereNotFound(started, program);
    restoreScreen();
    hideCursor();
}
}  // namespace

void dosShell(const TextBase& startDirectory) {
    mouseHide();
    saveScreen();
    restoreScreen();
    slideOut();
    showCursor();
    setColors(dosColors);
    clearScreen();
    writeLineBreak();
    writeText("Enter EXIT to return to ZOLT v2.80...");
    writeLineBreak();
    writeLineBreak();
    runInterpreter("/K prompt [You are using ZOLT!] $p$g");
    // When the directory is gone, the program stays where the shell left it.
    changeDirectory(startDirectory);
    restoreScreen();
    hideCursor();
    setColors(mainScreenColors);
    mouseShow();
}

void editModemConfig() {
    runOnBlankScreen("/C EDIT MODEM.CFG", "EDIT");
    mouseShow();
}

void idSetup() {
    runOnBlankScreen("/C SETUP.EXE", "SETUP.EXE");
    mouseReset();
    mouseShow();
}

}  // namespace zolt
