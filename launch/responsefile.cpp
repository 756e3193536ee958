#include "launch/responsefile.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/values.h"
#include "settings/state.h"

namespace zolt {

constinit Text<255> paramLine;
constinit Text<17> dialString;

namespace {
constexpr int responseLineLimit = 255;

// The engines of a Unix host load a patch only with "-DEH": there the
// patches have a line of their own.
bool patchSlot(int slot) { return hostGamePlays && namesPatch(settings.pwadName[slot]); }

bool passed(int slot) { return !settings.pwadName[slot].isEmpty() && !settings.pwadAsRead[slot]; }

// "-FILE " (or "-DEH ") and the paths, each followed by a blank but slot
// 10's. The games' readers split the file on blanks and line ends alike, so
// where the names do not fit in one line the rest go on the lines after it,
// each at most 255 characters and cut only between two names.
void slotLines(TextFile& file, const char* prefix, bool patches) {
    constexpr int lastSlot = pwadSlots - 1;
    writeText(file, prefix);
    int length = 0;
    while (prefix[length] != '\0') ++length;
    for (int slot = 0; slot < pwadSlots; ++slot) {
        if (!passed(slot) || patchSlot(slot) != patches) continue;
        // One text of the line's size: the line itself is written as it goes,
        // so the frame stays small on the DOS stack.
        Text<responseLineLimit> argument;
        appendPwadArgument(argument, settings.pwadDir[slot], settings.pwadName[slot]);
        bool blank = slot != lastSlot;
        if (length > 0 && length + argument.length() + blank > responseLineLimit) {
            endLine(file);
            length = 0;
        }
        // A path of 255 characters ends its line without the blank.
        blank = blank && argument.length() < responseLineLimit;
        writeText(file, argument);
        if (blank) writeText(file, " ");
        length += argument.length() + blank;
    }
    endLine(file);
}

void pwadLines(TextFile& file) {
    slotLines(file, "-FILE ", false);
    for (int slot = 0; slot < pwadSlots; ++slot)
        if (passed(slot) && patchSlot(slot)) return slotLines(file, "-DEH ", true);
}

// A blank stands before every enabled text but the first parameter's.
void enabledParameters() {
    // Assigns where the later slots append. With slot 0 off and only slot 1 on, holding "-X",
    // paramLine becomes " -X" with a leading blank.
    if (isChecked(settings.paramFlag[0])) paramLine = settings.paramText[0];
    for (int n = 1; n < customParameters; ++n) {
        if (!isChecked(settings.paramFlag[n])) continue;
        paramLine.append(' ');
        paramLine.append(settings.paramText[n]);
    }
}

// Empty or nothing but zeros.
bool isZero(const TextBase& number) {
    for (int i = 0; i < number.length(); ++i)
        if (number[i] != '0') return false;
    return true;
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

// The row of the selected game decides the form: with episodes, episode 2 and mission 3 give
// "-WARP 2 3"; with a map count, map 7 gives "-WARP 7".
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
        // The driver reads an empty number as no players at all.
        line(file, "-NODES ", settings.players.isEmpty() ? Text<1>("2") : settings.players);
        // The driver and the engines take "-PORT 0" as the port itself, not as
        // their usual one, which they use when the line is left out.
        if (!isZero(settings.ipxPort)) line(file, "-PORT ", settings.ipxPort);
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
    paramLine.clear();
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
    if (holds(settings.pwadsEnabled, Enabled::yes)) pwadLines(file);
    return closeText(file);
}

const char* networkDriver() { return onDevice(NetworkDevice::ipx) ? "IPXSETUP.EXE" : "SERSETUP.EXE"; }

}  // namespace zolt
