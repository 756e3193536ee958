#include "launch/starts.h"
#include "launch/handover.h"
#include "launch/responsefile.h"
#include "platform/colors.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/mouse.h"
#include "platform/programs.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "settings/settings.h"
#include "settings/values.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr unsigned dialWarningHertz = 1000;
constexpr unsigned dialWarningMilliseconds = 1000;
constexpr unsigned afterStartMilliseconds = 1000;

// What the headset driver's editor lets through. Anything else in a
// hand-edited ZOLT.CFG is dropped, so that no "|", "<", ">" or "&" can make
// the command interpreter run something else.
bool typedInHeadsetEditor(char c) {
    return c == ' ' || c == '-' || c == '.' || c == ':' || c == '\\' || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void runHeadsetDriver(const TextBase& parameters) {
    if (!isChecked(settings.vfxFlag)) return;
    Text<126> tail("/C VRMOUSE.COM ");
    for (int i = 0; i < parameters.length(); ++i)
        if (typedInHeadsetEditor(parameters[i])) tail.append(parameters[i]);
    int started = runCommandInterpreter(tail);
    returnToStartDir();
    reportWhereNotFound(started, "VRMOUSE.COM");
}

// The program runs between the two runs of the headset driver, which follow
// each other even when it was not found.
void runWithHeadset(const TextBase& program, const TextBase& responseTail) {
    runHeadsetDriver(settings.vfxParams);
    int error = runProgram(program, responseTail);
    int exitCode = error == dosOk ? programExitCode() : 0;
    returnToStartDir();
    if (error != dosOk) reportStartFailure(program, error);
    else if (exitCode != 0) reportFailedEnd(program, exitCode);
    runHeadsetDriver(Text<2>("-F"));
}

// From its creation until the start has removed it again. The name is
// ZOLTCMD.TMP, or one of its own where another instance holds that one.
bool responseFileMade = false;
Text<12> responseName;

// Emptied by the system itself, so that only an empty file can stay behind
// when the interpreter cannot delete it. Only this instance's own file.
void removeResponseFile() {
    if (!responseName.isEmpty()) {
        TextFile file;
        char name[13];
        responseName.toAsciz(name);
        if (createText(file, name) == dosOk) closeText(file);
        Text<20> tail("/C DEL ");
        tail.append(responseName);
        runCommandInterpreter(tail);
        returnToStartDir();
    }
    fileReleaseHeld();
    responseFileMade = false;
}

// A response file that could not be written whole would start the game
// without its parameters or with a part of them: then nothing starts.
void start(StartKind kind, const TextBase& program) {
    TextFile file;
    int error = createHeldText(file, responseFileName, responseName);
    responseFileMade = error == dosOk;
    Text<13> responseTail("@");
    responseTail.append(responseName);
    mouseHide();
    saveScreen();
    restoreScreen();
    slideOut();
    if (kind == StartKind::network) buildDialString();
    if (error == dosOk) error = writeResponseFile(file, kind);
    clearScreen();
    setColors(dosColors);
    clearScreen();
    handBackVectors();
    if (error == dosOk) runWithHeadset(program, responseTail);
    else reportUnwrittenFile(responseFileName);
    removeResponseFile();
    takeOverVectors();
    pause(afterStartMilliseconds);
    restoreScreen();
    setBackground(red);
    setTextColor(valueColor);
    hideCursor();
    mouseShow();
}
}  // namespace

void dialWarning() {
    if (holds(settings.networkDevice, NetworkDevice::modem) &&
        holds(settings.modemConnect, ConnectMethod::dial) &&
        settings.callNumber.isEmpty())
        tone(dialWarningHertz, dialWarningMilliseconds);
}

void networkStart() {
    networkCall.device = settings.networkDevice;
    networkCall.connect = settings.modemConnect;
    networkCall.number = settings.callNumber;
    networkCall.port = settings.ipxPort;
    networkCall.comPort = settings.comPort;
    start(StartKind::network, Text<15>(networkDriver()));
}

void singleStart() { start(StartKind::single, gameExe); }

void removeUnfinishedResponseFile() {
    char name[13];
    responseName.toAsciz(name);
    if (responseFileMade) fileDelete(name);
    fileReleaseHeld();
    responseFileMade = false;
}

}  // namespace zolt
