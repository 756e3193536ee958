#include "launch/responsefile.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

constinit Text<255> pwadLine;
constinit Text<255> paramLine;
constinit Text<17> dialString;

namespace {
void pwadPaths(Text<255>& paths) {
    constexpr int lastSlot = pwadSlots - 1;
    for (int slot = 0; slot < lastSlot; ++slot) {
        if (settings.pwadName[slot].isEmpty()) continue;
        appendPwadArgument(paths, settings.pwadDir[slot], settings.pwadName[slot]);
        paths.append(' ');
    }
    // The last slot has no blank after it.
    if (!settings.pwadName[lastSlot].isEmpty())
        appendPwadArgument(paths, settings.pwadDir[lastSlot], settings.pwadName[lastSlot]);
}

// A blank stands before every enabled text but the first parameter's.
void enabledParameters() {
    if (isChecked(settings.paramFlag[0])) paramLine = settings.paramText[0];
    for (int n = 1; n < customParameters; ++n) {
        if (!isChecked(settings.paramFlag[n])) continue;
        paramLine.append(' ');
        paramLine.append(settings.paramText[n]);
    }
}

bool onDevice(const char* device) { return settings.networkDevice == device; }

void line(TextFile& file, const char* text) {
    writeText(file, text);
    endLine(file);
}

void line(TextFile& file, const char* prefix, const TextBase& value) {
    writeText(file, prefix);
    writeText(file, value);
    endLine(file);
}

void line(TextFile& file, const TextBase& text) {
    writeText(file, text);
    endLine(file);
}

// A parameter switch writes its line only when it holds exactly its parameter.
void switchLine(TextFile& file, const TextBase& field, const char* parameter) {
    if (field == parameter) line(file, parameter);
}

void switchLine(TextFile& file, const TextBase& field, const char* parameter,
                const TextBase& value) {
    if (!(field == parameter)) return;
    writeText(file, parameter);
    writeText(file, " ");
    line(file, value);
}

void flagLine(TextFile& file, const TextBase& flag, const char* prefix, const TextBase& value) {
    if (isChecked(flag)) line(file, prefix, value);
}

void levelLines(TextFile& file) {
    if (gameIs("DOOM.EXE") || gameIs("HERETIC.EXE")) {
        writeText(file, "-WARP ");
        writeText(file, settings.episode);
        writeText(file, " ");
        line(file, settings.mission);
    }
    if (gameIs("DOOM2.EXE") || gameIs("HEXEN.EXE")) line(file, "-WARP ", settings.mapNumber);
    line(file, "-SKILL ", settings.skill);
    if (gameIs("HEXEN.EXE")) line(file, settings.hexenClass);
    line(file, settings.gameType);
}

void switchLines(TextFile& file) {
    switchLine(file, settings.noMonsters, "-NOMONSTERS");
    switchLine(file, settings.respawn, "-RESPAWN");
    switchLine(file, settings.loadGame, "-LOADGAME", settings.savegameNumber);
    switchLine(file, settings.turbo, "-TURBO", settings.turboValue);
    switchLine(file, settings.timer, "-TIMER", settings.timerValue);
    switchLine(file, settings.fast, "-FAST");
    switchLine(file, settings.noMusic, "-NOMUSIC");
    switchLine(file, settings.noSfx, "-NOSFX");
    switchLine(file, settings.noMouse, "-NOMOUSE");
    switchLine(file, settings.noJoy, "-NOJOY");
    flagLine(file, settings.recordFlag, "-RECORD ", settings.recordName);
    flagLine(file, settings.playFlag, "-PLAYDEMO ", settings.playName);
    flagLine(file, settings.maxDemoFlag, "-MAXDEMO ", settings.maxDemoSize);
}

void networkLines(TextFile& file) {
    if (onDevice("IPX Network")) {
        line(file, "-NODES ", settings.players);
        line(file, "-PORT ", settings.ipxPort);
    }
    if (onDevice("Modem") || onDevice("Serial")) line(file, "-COM", settings.comPort);
    if (onDevice("Modem")) {
        writeText(file, "-");
        writeText(file, settings.modemConnect);
        writeText(file, " ");
        line(file, dialString);
    }
}
}  // namespace

void buildExtraLines() {
    pwadLine.clear();
    paramLine.clear();
    if (settings.pwadsEnabled == "YES") {
        Text<255> paths;
        pwadPaths(paths);
        pwadLine = "-FILE ";
        pwadLine.append(paths);
    }
    if (settings.paramsEnabled == "YES") enabledParameters();
}

void buildDialString() {
    dialString.clear();
    if (settings.dialMethod == "P") dialString = "P";
    dialString.append(settings.callWaitingSeq);
    dialString.append(settings.callNumber);
    if (settings.modemConnect == "ANSWER" || settings.modemConnect.isEmpty()) dialString.clear();
}

int writeResponseFile(TextFile& file, StartKind start) {
    levelLines(file);
    switchLines(file);
    if (start == StartKind::network) networkLines(file);
    if (!paramLine.isEmpty()) line(file, paramLine);
    if (!pwadLine.isEmpty()) line(file, pwadLine);
    return closeText(file);
}

const char* networkDriver() { return onDevice("IPX Network") ? "IPXSETUP.EXE" : "SERSETUP.EXE"; }

}  // namespace zolt
