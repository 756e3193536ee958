// The program's entry and exit: the fixed sequence from the greeting and the
// status screen to the main loop, and every way the program ends.
#include "platform/breakcheck.h"
#include "platform/colors.h"
#include "platform/dos.h"
#include "platform/endrequest.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "launch/starts.h"
#include "screens/closing.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "shell/greeting.h"
#include "shell/mainloop.h"
#include "shell/mainscreen.h"
#include "shell/settingsfile.h"
#include "settings/state.h"
#include "shell/zolt.h"

namespace zolt {

namespace {
// Present unless opening it says "file not found": a file that is there but
// cannot be read still marks the game's directory.
bool isPresent(const char* name) {
    int handle = -1;
    int result = fileOpenRead(name, handle);
    if (result == dosOk) fileClose(handle);
    return result != dosFileNotFound;
}

void beginWarning() {
    mouseHide();
    setBackground(black);
    setTextColor(blinking(red));
    writeText("WARNING: ");
    setTextColor(red);
}

// After the warning's second line.
[[noreturn]] void endWarning() {
    writeLineBreak();
    writeLineBreak();
    writeLineBreak();
    tone(500, 500);
    showCursor();
    setTextColor(lightGrey);
    exitProgram(0);
}

[[noreturn]] void endWithoutGame(const TextBase& line, const TextBase& nextLine) {
    beginWarning();
    writeText(line);
    writeLineBreak();
    writeText(nextLine);
    endWarning();
}

void writeStatusLines(const TextBase& startfile) {
    writeText("  \xC4\xC4\xCD\xCD ZOLT loading Status \xCD\xCD\xC4\xC4");
    writeLineBreak();
    writeLineBreak();
    writeText("Startfile ................ ");
    writeText(startfile);
    writeLineBreak();
}

// Without a DOS game the host's own may play: its IWAD with an engine.
void playHostGame() {
    HostGame hostGame;
    if (!findHostGame(hostGame)) {
        beginWarning();
        writeText("The EXE file ");
        writeGameList(&GameRow::exe, " or ");
        writeText(" wasn't");
        writeLineBreak();
        writeText("found in this directory - this files are needed to start the game!!!");
        endWarning();
    }
    if (!hostGame.playable) endWithoutGame(hostGame.problem, hostGame.problemMore);
    if (hostGame.game != nullptr) chooseGame(*hostGame.game);
    hostGamePlays = true;
    writeStatusLines(hostGame.shown);
}

void showStatusScreen() {
    clearScreen();
    for (const GameRow& row : gameRows) {
        if (!isPresent(row.exe)) continue;
        chooseGame(row);
        writeStatusLines(gameExe);
        return;
    }
    playHostGame();
}

// The first argument, cut to 20 characters, with a-z upper-cased.
void readArgument(Text<20>& argument) {
    Text<255> full;
    firstArgument(full);
    argument = full;
    for (int i = 0; i < argument.length(); ++i)
        if (argument[i] >= 'a' && argument[i] <= 'z') argument.setAt(i, argument[i] - 'a' + 'A');
}

// The keys of keyboard mode, named under the message that sends the user
// there.
constexpr const char* keyboardModeKeys =
    "Keys: arrows, Tab, Home, End move; Enter, Space click; Backspace right-clicks";

[[noreturn]] void endWithoutMouse() {
    clearScreen();
    writeAt(1, 1, "Red Alert! You don't have installed a mouse driver! Please load a mouse driver!");
    writeAt(1, 2, "If you don't have a mouse, start ZOLT with these parameter: ");
    writeAt(1, 4, "ZOLT /Keyb");
    writeAt(1, 6, "This parameter switch to keyboard mode - !!! read the ZOLT.ENG or ZOLT.GER !!!");
    writeAt(1, 8, keyboardModeKeys);
    gotoXY(1, 9);
    exitProgram(0);
}

void resetRunState() {
    clearSettings();
    forgetGame();
    hostGamePlays = false;
    startDir.clear();
    mousePresent = false;
    pwadNext = 1;
    setOrderlyEnd(nullptr);
}

void showMainScreen() {
    clickDelay = 200;
    setBreakChecking(false);
    clearScreen();
    hideCursor();
    valueColor = white;
    drawMainFrame();
    drawMainValues();
    mouseShow();
    setBackground(red);
    fadeIn();
}

// The end where the closing screen cannot be shown: the settings are kept,
// and a start that was under way leaves no response file behind.
[[noreturn]] void endAtOnce(int exitCode) {
    removeUnfinishedResponseFile();
    saveSettings();
    exitProgram(exitCode);
}

[[noreturn]] void endNormally() {
    fadeOut();
    showClosingScreen();
    saveSettings();
    exitProgram(0);
}
}  // namespace

void zoltMain() {
    initScreen();
    resetRunState();
    greetOnTheDay();
    showStatusScreen();
    mousePresent = mouseReset();
    currentDirectory(startDir);
    Text<20> argument;
    readArgument(argument);
    bool keyboardMode = argument == "/KEYB";
    if (!mousePresent && !keyboardMode) endWithoutMouse();
    // The keys move a pointer also beside a mouse, for whoever prefers them.
    if (keyboardMode) keepKeyboardPointer();
    loadSettings();
    setOrderlyEnd(endAtOnce);
    savePalette();
    pause(500);
    fadeOut();
    showMainScreen();
    runMainLoop();
    endNormally();
}

}  // namespace zolt
