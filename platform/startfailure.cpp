#include "platform/startfailure.h"
#include "platform/colors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/programs.h"
#include "platform/screen.h"

namespace zolt {

namespace {
struct Reason {
    int error;
    const char* words;
};

// A missing file is "not found!"; the others say why a program that is
// there did not start.
constexpr Reason reasons[] = {
    {dosFileNotFound, " not found!"},
    {dosPathNotFound, " not found!"},
    {dosAccessDenied, " is not executable!"},
    {dosNotEnoughMemory, " does not fit in memory!"},
    {dosInvalidFormat, " is not a program!"},
    {interpreterMissing, " could not start: the interpreter its first line names is missing!"},
    {engineNoSerialGame, " not found - the engine has no serial or modem game!"},
    {engineNoNetworkGame, " not found - the engine has no LAN game!"},
    {engineNoSetup, " not found - the engine has no setup program!"},
};

void writeReason(int error) {
    if (error == programFailed) {
        // Cut where the screen line would be full.
        Text<60> words;
        failureWords(words);
        writeText(" - ");
        writeText(words);
        return;
    }
    for (const Reason& reason : reasons) {
        if (reason.error != error) continue;
        writeText(reason.words);
        return;
    }
    writeText(" could not start (error ");
    writeNumber(error);
    writeText(")!");
}

// The key stays in the buffer: the main loop reads it, and Esc there ends
// the program.
void askForKey() {
    writeText(" - Press <ENTER> to return to main menue...");
    writeLineBreak();
    waitForKey();
}
}  // namespace

void reportStartFailure(const TextBase& program, int error) {
    setColors(dosColors);
    writeText(program);
    writeReason(error);
    askForKey();
}

void reportUnwrittenFile(const char* name) {
    setColors(dosColors);
    writeText(name);
    writeText(" could not be written!");
    askForKey();
}

}  // namespace zolt
