#include "launch/responsefile.h"
#include "platform/hostgame.h"
#include "platform/files.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/values.h"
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

bool onDevice(NetworkDevice device) { return holds(settings.networkDevice, device); }

void line(TextFile& file, const char* prefix, const TextBase& value) {
    writeText(file, prefix);
    writeText(file, value);
    endLine(file);
}

void line(TextFile& file, const TextBase& text) {
    writeText(file, text);
    endLine(file);
}

void levelLines(TextFile& file) {
    const GameRow& row = game();
    if (row.episodes != 0) {
        writeText(file, "-WARP ");
        writeText(file, settings.episode);
        writeText(file, " ");
        line(file, settings.mission);
    }
    if (row.mapCount != 0) line(file, "-WARP ", settings.mapNumber);
    line(file, "-SKILL ", settings.skill);
    if (row.classes) line(file, settings.hexenClass);
    line(file, settings.gameType);
}

// A switch writes its line only while it is on: a parameter switch while it
// holds exactly its parameter.
void switchLines(TextFile& file) {
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.parameter == nullptr || !optionIsOn(option)) continue;
        writeText(file, option.parameter);
        if (option.value != nullptr) {
            writeText(file, " ");
            writeText(file, *option.value);
        }
        endLine(file);
    }
}

void networkLines(TextFile& file) {
    if (onDevice(NetworkDevice::ipx)) {
        line(file, "-NODES ", settings.players);
        // An engine takes port 0 as the port itself: there 0 is its default.
        if (!(hostGamePlays && settings.ipxPort == "0")) line(file, "-PORT ", settings.ipxPort);
    }
    if (onDevice(NetworkDevice::modem) || onDevice(NetworkDevice::serial)) line(file, "-COM", settings.comPort);
    if (onDevice(NetworkDevice::modem)) {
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
    if (holds(settings.pwadsEnabled, Enabled::yes)) {
        Text<255> paths;
        pwadPaths(paths);
        pwadLine = "-FILE ";
        pwadLine.append(paths);
        endOnWholeCharacter(pwadLine);
    }
    if (holds(settings.paramsEnabled, Enabled::yes)) enabledParameters();
}

void buildDialString() {
    dialString.clear();
    if (holds(settings.dialMethod, DialMethod::pulse)) dialString = stored(DialMethod::pulse);
    dialString.append(settings.callWaitingSeq);
    dialString.append(settings.callNumber);
    if (holds(settings.modemConnect, ConnectMethod::answer) ||
        holds(settings.modemConnect, ConnectMethod::connected))
        dialString.clear();
}

int writeResponseFile(TextFile& file, StartKind start) {
    levelLines(file);
    switchLines(file);
    if (start == StartKind::network) networkLines(file);
    if (!paramLine.isEmpty()) line(file, paramLine);
    if (!pwadLine.isEmpty()) line(file, pwadLine);
    return closeText(file);
}

const char* networkDriver() { return onDevice(NetworkDevice::ipx) ? "IPXSETUP.EXE" : "SERSETUP.EXE"; }

}  // namespace zolt
