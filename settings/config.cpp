#include "settings/config.h"
#include "platform/breakcheck.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "settings/logo.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr const char* configName = "ZOLT.CFG";

constexpr int labelWidth = 21;
constexpr int bannerLines = configBannerLines;

// The banner: the logo, and right of its first three lines a box with the
// caption, ending in column 78.
constexpr int boxGap = 3;
// The 2 is for the left and right edge characters of the box, which writeBoxRow adds outside this
// width.
constexpr int boxInside = 78 - logoWidth - boxGap - 2;
constexpr char caption[] = "This is the CFG file of ZOLT";
constexpr int captionLength = sizeof caption - 1;
constexpr int captionBefore = (boxInside - captionLength) / 2;
// Takes what is left rather than repeating captionBefore, so that an odd remainder puts its extra
// blank on the right and the row still fills boxInside.
constexpr int captionAfter = boxInside - captionLength - captionBefore;
struct BoxRow {
    char left, fill, right;
};
constexpr BoxRow boxRows[3] = {
    {'\xDA', '\xC4', '\xBF'},
    {'\xB3', ' ', '\xB3'},
    {'\xC0', '\xC4', '\xD9'},
};
constexpr int captionRow = 1;

// plain: `first` is the value. flagged: `first` is a check flag of one
// character, `second` the text after it. pwad: `first` is the slot's
// directory, `second` its name. page: miscPage as a number.
enum class Kind { plain, flagged, pwad, page };
struct DataLine {
    const char* label;
    Kind kind;
    TextBase* first;
    TextBase* second;
    int slot;  // pwad: the slot's index
};

constexpr DataLine plain(const char* label, TextBase& value) {
    return {label, Kind::plain, &value, nullptr, 0};
}
constexpr DataLine flagged(const char* label, TextBase& flag, TextBase& text) {
    return {label, Kind::flagged, &flag, &text, 0};
}
constexpr DataLine pwad(const char* label, int slot) {
    return {label, Kind::pwad, &settings.pwadDir[slot], &settings.pwadName[slot], slot};
}

// The data lines in file order; each value is read with its field's capacity.
constexpr DataLine dataLines[] = {
    plain("Networking Device  = ", settings.networkDevice),
    plain("Number of players  = ", settings.players),
    plain("Episode            = ", settings.episode),
    plain("Mission            = ", settings.mission),
    plain("Doom 2 / Hexen Map = ", settings.mapNumber),
    plain("Hexen class        = ", settings.hexenClass),
    plain("Skill              = ", settings.skill),
    plain("Game type          = ", settings.gameType),
    plain("COM port           = ", settings.comPort),
    plain("Modem connect      = ", settings.modemConnect),
    plain("Call Waiting Seq.  = ", settings.callWaitingSeq),
    plain("Call number        = ", settings.callNumber),
    plain("Dial Method        = ", settings.dialMethod),
    plain("IPX port number    = ", settings.ipxPort),
    plain("No monsters        = ", settings.noMonsters),
    plain("Respawn            = ", settings.respawn),
    plain("Load a savegame    = ", settings.loadGame),
    plain("Savegame number    = ", settings.savegameNumber),
    plain("Turbo              = ", settings.turbo),
    plain("Turbo Value        = ", settings.turboValue),
    plain("Timer              = ", settings.timer),
    plain("Timer value        = ", settings.timerValue),
    plain("Fast               = ", settings.fast),
    plain("PWADs enabled      = ", settings.pwadsEnabled),
    pwad("PWAD  1            = ", 0),
    pwad("PWAD  2            = ", 1),
    pwad("PWAD  3            = ", 2),
    pwad("PWAD  4            = ", 3),
    pwad("PWAD  5            = ", 4),
    pwad("PWAD  6            = ", 5),
    pwad("PWAD  7            = ", 6),
    pwad("PWAD  8            = ", 7),
    pwad("PWAD  9            = ", 8),
    pwad("PWAD 10            = ", 9),
    plain("Parameters enabled = ", settings.paramsEnabled),
    flagged("Parameter 1        = ", settings.paramFlag[0], settings.paramText[0]),
    flagged("Parameter 2        = ", settings.paramFlag[1], settings.paramText[1]),
    flagged("Parameter 3        = ", settings.paramFlag[2], settings.paramText[2]),
    flagged("Parameter 4        = ", settings.paramFlag[3], settings.paramText[3]),
    flagged("Parameter 5        = ", settings.paramFlag[4], settings.paramText[4]),
    plain("Music setting      = ", settings.noMusic),
    plain("SFX setting        = ", settings.noSfx),
    plain("Mouse setting      = ", settings.noMouse),
    plain("Joystick setting   = ", settings.noJoy),
    flagged("Record Demo        = ", settings.recordFlag, settings.recordName),
    flagged("Play Demo          = ", settings.playFlag, settings.playName),
    flagged("Maximal Demosize   = ", settings.maxDemoFlag, settings.maxDemoSize),
    flagged("VFX-1 settings     = ", settings.vfxFlag, settings.vfxParams),
    {"Misc Options Page  = ", Kind::page, nullptr, nullptr, 0},
};
static_assert(sizeof dataLines / sizeof dataLines[0] == configDataLines);

// Reading

// Pre: the label has been read.
void readValue(TextFile& file, const DataLine& line) {
    switch (line.kind) {
    case Kind::plain:
        readText(file, *line.first, line.first->capacity());
        break;
    case Kind::flagged:
        readText(file, *line.first, 1);
        readText(file, *line.second, line.second->capacity());
        break;
    case Kind::pwad: {
        Text<255> path;
        readText(file, path, path.capacity());
        splitPwadPath(path, *line.first, *line.second);
        if (!path.isEmpty()) ++pwadNext;
        // What would lose a character here (a Unix name in ZOLT.EXE) is
        // kept whole for the writing.
        if (!pwadPathSplitsWhole(path)) {
            line.first->assign(path);
            settings.pwadAsRead[line.slot] = true;
        }
        break;
    }
    case Kind::page: {
        // What is no number counts as an empty value, so that a typo on the
        // last line costs the page and not every other setting.
        long page = 0;
        if (!readInteger(file, page)) page = 0;
        // Only the low 8 bits are kept, so 300 reads as 44.
        settings.miscPage = static_cast<signed char>(page);
        break;
    }
    }
}

bool isBlank(const TextBase& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text[i] != ' ') return false;
    return true;
}

bool isDataLabel(const TextBase& label) {
    for (const DataLine& line : dataLines)
        if (label == line.label) return true;
    return false;
}

// Answers whether the file reads as a settings file: one of its data lines
// carries a label of one (wherever it stands, so that a file without its
// banner still counts), or it holds nothing but blanks where banner and
// labels stand. Anything else is some other file under the name, or where a
// link leads, and must not be written over.
bool readLines(TextFile& file) {
    bool holdsText = false, holdsLabel = false;
    for (int i = 0; i < bannerLines; ++i) {
        Text<80> banner;
        readText(file, banner, banner.capacity());
        holdsText = holdsText || !isBlank(banner);
        skipLine(file);
    }
    for (const DataLine& line : dataLines) {
        Text<labelWidth> label;
        readText(file, label, labelWidth);
        holdsText = holdsText || !isBlank(label);
        holdsLabel = holdsLabel || isDataLabel(label);
        readValue(file, line);
        skipLine(file);
    }
    return holdsLabel || !holdsText;
}

// Writing

void writeRepeated(TextFile& file, char c, int count) {
    Text<1> one;
    one.append(c);
    for (int i = 0; i < count; ++i) writeText(file, one);
}

// Both branches write boxInside characters between the edges, the caption row as captionBefore +
// captionLength + captionAfter, so the right edges of the three rows line up.
void writeBoxRow(TextFile& file, const BoxRow& row, bool withCaption) {
    writeRepeated(file, row.left, 1);
    if (withCaption) {
        writeRepeated(file, ' ', captionBefore);
        writeText(file, caption);
        writeRepeated(file, ' ', captionAfter);
    } else {
        writeRepeated(file, row.fill, boxInside);
    }
    writeRepeated(file, row.right, 1);
}

// The number of endLine calls made here, six, is what readLines skips by bannerLines; change both
// together.
void writeBanner(TextFile& file) {
    for (int row = 0; row < 3; ++row) {
        writeText(file, zoltLogo[row]);
        writeRepeated(file, ' ', boxGap);
        writeBoxRow(file, boxRows[row], row == captionRow);
        endLine(file);
    }
    writeText(file, zoltLogo[3]);
    writeText(file, " ");
    writeText(file, zoltVersion);
    endLine(file);
    writeText(file, zoltSlogan);
    endLine(file);
    endLine(file);
}

void writeValue(TextFile& file, const DataLine& line) {
    switch (line.kind) {
    case Kind::plain:
        writeText(file, *line.first);
        break;
    case Kind::flagged:
        // Exactly one character, so that the text after it reads back in place.
        writeRepeated(file, isChecked(*line.first) ? checkMark : ' ', 1);
        writeText(file, *line.second);
        break;
    case Kind::pwad: {
        if (line.second->isEmpty()) break;
        if (settings.pwadAsRead[line.slot]) {
            writeText(file, *line.first);
            break;
        }
        Text<255> path;
        joinPwadPath(*line.first, *line.second, path);
        writeText(file, path);
        break;
    }
    case Kind::page:
        writeInteger(file, settings.miscPage);
        break;
    }
}

// Handed to replaceTextFile as the producer of the new contents. It writes every line of the
// table, also those with empty values, because the reading counts lines.
void writeLines(TextFile& file) {
    writeBanner(file);
    for (const DataLine& line : dataLines) {
        writeText(file, line.label);
        writeValue(file, line);
        endLine(file);
    }
}

}  // namespace

ConfigRead readSettings() {
    TextFile file;
    int opened = openTextRead(file, configName);
    // Ctrl-Break ends the loading however long the file is.
    file.betweenReads = checkBreak;
    ConfigRead found = opened == dosOk ? ConfigRead::file
                       : opened == dosFileNotFound ? ConfigRead::missing
                                                   : ConfigRead::unreadable;
    if (opened == dosOk) {
        bool settingsFile = readLines(file);
        // A read that failed half-way leaves no half-read record behind.
        if (closeText(file) != dosOk || !settingsFile) found = ConfigRead::unreadable;
    }
    if (found != ConfigRead::file) {
        clearSettings();
        pwadNext = 1;
    }
    // What cannot be read may still hold the user's settings: it is never
    // replaced by the defaults.
    keepConfigFile = found == ConfigRead::unreadable;
    return found;
}

bool writeSettings() {
    return keepConfigFile || replaceTextFile(configName, writeLines) == dosOk;
}

}  // namespace zolt
