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
    bool namesProgram = true;  // the words follow the program's name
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
    {engineNoSerialGame, "The engines play no serial game; choose Modem to play over the internet!",
     false},
    {engineNoNetworkGame, "This engine plays no network game; chocolate-doom, crispy-doom and woof do!",
     false},
    {engineNoSetup, "This engine has no setup program!", false},
    {dosboxRanNothing, " did not run in DOSBox!"},
};

const Reason* reasonOf(int error) {
    for (const Reason& reason : reasons)
        if (reason.error == error) return &reason;
    return nullptr;
}

bool namesProgram(int error) {
    const Reason* reason = reasonOf(error);
    return error != networkFailed && (reason == nullptr || reason->namesProgram);
}

void writeReason(int error) {
    if (error == networkFailed) {
        // Whole: a longer line goes on on the next row.
        Text<160> words;
        failureWords(words);
        writeText(words);
        return;
    }
    if (error == programFailed) {
        // Cut where the screen line would be full.
        Text<60> words;
        failureWords(words);
        writeText(" - ");
        writeText(words);
        return;
    }
    if (const Reason* reason = reasonOf(error)) {
        writeText(reason->words);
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
    if (namesProgram(error)) writeText(program);
    writeReason(error);
    askForKey();
}

void reportFailedEnd(const TextBase& program, int exitCode) {
    setColors(dosColors);
    if (cursorColumn() != 1) writeLineBreak();
    writeText(program);
    writeText(" ended with exit code ");
    writeNumber(exitCode);
    writeText("!");
    askForKey();
}

void reportUnwrittenFile(const char* name) {
    setColors(dosColors);
    writeText(name);
    writeText(" could not be written!");
    askForKey();
}

}  // namespace zolt
