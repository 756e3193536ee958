// ZOLT.CFG: the bytes the writer produces, what the reader makes of written
// and hand-edited files, and the failures of both.
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "settings/config.h"
#include "shell/settingsfile.h"
#include "settings/logo.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace zolt;

namespace {
namespace fs = std::filesystem;
using Fields = std::map<std::string, std::string>;

// The byte that marks a set flag, both in the record and as the first character of a two-part
// value in the file.
const std::string checked = "\xFB";
const std::string oops =
    "Oops! I (the computer) can't create the CFG file, because an error occured!";
const std::string foundMessage = "Configuration file ....... ZOLT.CFG";
const std::string unreadableMessage =
    "Configuration file ....... can't be read - using defaults, ZOLT.CFG kept as is";

std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

// Splits at CR LF pairs only, so a lone CR or LF stays inside its line. Text after the last pair
// becomes a line of its own, but a file that ends with a pair gets no empty line added: "a\r\nb"
// and "a\r\nb\r\n" both give two lines.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        result.push_back(bytes.substr(start, at - start));
    if (start < bytes.size()) result.push_back(bytes.substr(start));
    return result;
}

// The search goes on behind the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty, as it would match at every
// position without end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// The first `count` lines of a file, each with its line end.
std::string firstLines(const std::string& bytes, int count) {
    // The bytes must hold at least count CR LF pairs, because the result of each search is used
    // without a test for "not found".
    size_t end = 0;
    for (int i = 0; i < count; ++i) end = bytes.find("\r\n", end) + 2;
    return bytes.substr(0, end);
}

// The banner is the six lines before the first setting, the empty sixth one included.
std::string withoutBanner(const std::string& bytes) {
    return bytes.substr(firstLines(bytes, 6).size());
}

// Every field of a record by name, miscPage in decimal.
Fields fieldsOf(const Settings& s) {
    // Comparing maps of names and strings lets one assertion cover the whole record and print the
    // field that differs. A field that is added to Settings must be added here too, or no
    // comparison in these tests will notice it.
    Fields f = {
        {"networkDevice", str(s.networkDevice)}, {"players", str(s.players)},
        {"episode", str(s.episode)},             {"mission", str(s.mission)},
        {"mapNumber", str(s.mapNumber)},         {"hexenClass", str(s.hexenClass)},
        {"skill", str(s.skill)},                 {"gameType", str(s.gameType)},
        {"comPort", str(s.comPort)},             {"modemConnect", str(s.modemConnect)},
        {"callWaitingSeq", str(s.callWaitingSeq)}, {"callNumber", str(s.callNumber)},
        {"dialMethod", str(s.dialMethod)},       {"ipxPort", str(s.ipxPort)},
        {"noMonsters", str(s.noMonsters)},       {"respawn", str(s.respawn)},
        {"loadGame", str(s.loadGame)},           {"savegameNumber", str(s.savegameNumber)},
        {"turbo", str(s.turbo)},                 {"turboValue", str(s.turboValue)},
        {"timer", str(s.timer)},                 {"timerValue", str(s.timerValue)},
        {"fast", str(s.fast)},                   {"pwadsEnabled", str(s.pwadsEnabled)},
        {"paramsEnabled", str(s.paramsEnabled)}, {"noMusic", str(s.noMusic)},
        {"noSfx", str(s.noSfx)},                 {"noMouse", str(s.noMouse)},
        {"noJoy", str(s.noJoy)},                 {"recordFlag", str(s.recordFlag)},
        {"recordName", str(s.recordName)},       {"playFlag", str(s.playFlag)},
        {"playName", str(s.playName)},           {"maxDemoFlag", str(s.maxDemoFlag)},
        {"maxDemoSize", str(s.maxDemoSize)},     {"vfxFlag", str(s.vfxFlag)},
        {"vfxParams", str(s.vfxParams)},         {"miscPage", std::to_string(s.miscPage)},
    };
    // Names count from 1 like the labels in the file, while the arrays count from 0: pwadDir1 is
    // pwadDir[0].
    for (int n = 1; n <= pwadSlots; ++n) {
        f["pwadDir" + std::to_string(n)] = str(s.pwadDir[n - 1]);
        f["pwadName" + std::to_string(n)] = str(s.pwadName[n - 1]);
    }
    for (int n = 1; n <= customParameters; ++n) {
        f["paramFlag" + std::to_string(n)] = str(s.paramFlag[n - 1]);
        f["paramText" + std::to_string(n)] = str(s.paramText[n - 1]);
    }
    return f;
}

// The start values with the given fields changed.
Fields startValuesWith(const Fields& changes) {
    // A misspelt name would silently add a new entry to the map, so names are checked against the
    // known fields before they are assigned.
    Fields f = fieldsOf(Settings{});
    for (const auto& [name, value] : changes) {
        EXPECT_TRUE(f.count(name)) << "no field " << name;
        f[name] = value;
    }
    return f;
}

// A record that uses every line, with trailing blanks, a root-directory
// PWAD, set, blank, empty and foreign check flags.
void fillKnownRecord() {
    // Only assigns, so a field not named here, such as noMouse, playFlag or the PWAD slots from
    // the third on, keeps its former value. Callers therefore start from a cleared record or from
    // one where those fields are still empty.
    Settings& s = settings;
    s.networkDevice = "IPX Network";
    s.players = "4";
    s.episode = "2";
    s.mission = "7";
    s.mapNumber = "12";
    s.hexenClass = "-RANDCLASS";
    s.skill = "5";
    s.gameType = "-DEATHMATCH -ALTDEATH";
    s.comPort = "2";
    s.modemConnect = "ANSWER";
    s.callWaitingSeq = "*70,";
    s.callNumber = "555-0123";
    s.dialMethod = "P";
    s.ipxPort = "64000";
    s.noMonsters = "-NOMONSTERS";
    s.respawn = "-RESPAWN";
    s.loadGame = "-LOADGAME";
    s.savegameNumber = "5";
    s.turbo = "-TURBO";
    s.turboValue = "250";
    s.timer = "-TIMER";
    s.timerValue = "20";
    s.fast = "-FAST";
    s.pwadsEnabled = "YES";
    // The root directory keeps its own backslash and the writer adds another between directory and
    // name, which is why the expected line holds two in a row.
    s.pwadDir[0] = "C:\\";
    s.pwadName[0] = "ROOT.WAD";
    s.pwadDir[1] = "D:\\WADS\\E1";
    s.pwadName[1] = "LEVELS.WAD";
    s.paramsEnabled = "YES";
    s.paramFlag[0] = checked.c_str();
    s.paramText[0] = "-DEVPARM  ";
    s.paramFlag[1] = " ";
    s.paramText[1] = "-WART 1 1";
    s.paramText[2] = "-NODRAW";
    s.noMusic = "-NOMUSIC";
    s.noSfx = "-NOSFX";
    s.noJoy = "-NOJOY";
    s.recordFlag = checked.c_str();
    s.recordName = "DEMO1";
    s.playName = "DEMO2";
    s.maxDemoFlag = " ";
    s.maxDemoSize = "1024";
    // Neither blank nor the check byte: the writer puts a blank in its place, so the flag reads
    // back as off.
    s.vfxFlag = "x";
    s.vfxParams = "/P2 /S";
    s.miscPage = 2;
}

// One entry per line after the banner, 49 in all. Labels fill 19 characters and "= " follows, so
// values start at offset 21. In two-part lines the first value character is the flag and the rest
// is the text. The literal for the recorded demo is split in two because the D and E of DEMO1
// would otherwise be taken as further digits of the hex escape.
const std::vector<std::string> knownDataLines = {
    "Networking Device  = IPX Network",
    "Number of players  = 4",
    "Episode            = 2",
    "Mission            = 7",
    "Doom 2 / Hexen Map = 12",
    "Hexen class        = -RANDCLASS",
    "Skill              = 5",
    "Game type          = -DEATHMATCH -ALTDEATH",
    "COM port           = 2",
    "Modem connect      = ANSWER",
    "Call Waiting Seq.  = *70,",
    "Call number        = 555-0123",
    "Dial Method        = P",
    "IPX port number    = 64000",
    "No monsters        = -NOMONSTERS",
    "Respawn            = -RESPAWN",
    "Load a savegame    = -LOADGAME",
    "Savegame number    = 5",
    "Turbo              = -TURBO",
    "Turbo Value        = 250",
    "Timer              = -TIMER",
    "Timer value        = 20",
    "Fast               = -FAST",
    "PWADs enabled      = YES",
    "PWAD  1            = C:\\\\ROOT.WAD",
    "PWAD  2            = D:\\WADS\\E1\\LEVELS.WAD",
    "PWAD  3            = ",
    "PWAD  4            = ",
    "PWAD  5            = ",
    "PWAD  6            = ",
    "PWAD  7            = ",
    "PWAD  8            = ",
    "PWAD  9            = ",
    "PWAD 10            = ",
    "Parameters enabled = YES",
    "Parameter 1        = \xFB-DEVPARM  ",
    "Parameter 2        =  -WART 1 1",
    "Parameter 3        =  -NODRAW",
    "Parameter 4        =  ",
    "Parameter 5        =  ",
    "Music setting      = -NOMUSIC",
    "SFX setting        = -NOSFX",
    "Mouse setting      = ",
    "Joystick setting   = -NOJOY",
    "Record Demo        = \xFB" "DEMO1",
    "Play Demo          =  DEMO2",
    "Maximal Demosize   =  1024",
    "VFX-1 settings     =  /P2 /S",
    "Misc Options Page  = 2",
};

// The settings file in a fresh game directory, on the simulated machine,
// starting from the record and pwadNext of program start.
struct ConfigTest : ::testing::Test {
    GameDirectory dir;
    Script script;
    std::ostringstream events;
    // Built from the script and the event stream above, so it has to be declared after them;
    // members are constructed in the order of declaration.
    SimMachine machine{script, events};

    void SetUp() override {
        // Comes first because the screen calls below need an attached machine to work on.
        attachMachine(&machine);
        initScreen();
        setBackground(0);
        clearScreen();
        // The record, pwadNext and keepConfigFile are globals, so whatever an earlier test left in
        // them would carry over into this one.
        clearSettings();
        pwadNext = 1;
        keepConfigFile = false;
    }
    void TearDown() override {
        clearSettings();
        pwadNext = 1;
        // The machine is a member of the fixture and dies with it, so no pointer to it may stay
        // attached.
        attachMachine(nullptr);
    }

    void readFrom(const std::string& bytes) {
        dir.write("ZOLT.CFG", bytes);
        loadSettings();
    }
    std::string written() {
        saveSettings();
        return dir.read("ZOLT.CFG");
    }
};

TEST_F(ConfigTest, TheWrittenFileIsTheBannerAndOneLabelledLinePerSetting) {
    fillKnownRecord();
    std::string bytes = written();

    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(replaced(replaced(bytes, "\r\n", ""), "\r", "").find('\n'), std::string::npos)
        << "no CR or LF outside a CR LF pair";
    EXPECT_EQ(replaced(bytes, "\r\n", "").find('\r'), std::string::npos);
    std::vector<std::string> lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), size_t(configLines));

    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), 78u) << "banner line " << i + 1;
    EXPECT_EQ(lines[3].size(), 33u);
    EXPECT_EQ(lines[3].substr(27), " v2.80");
    EXPECT_NE(lines[1].find("\xB3         This is the CFG file of ZOLT         \xB3"),
              std::string::npos);
    EXPECT_EQ(lines[4], "tH\xE4 uLtIm\x92t\xE4 MuLtIpL\x92Y\xE4R l\x92uNcH\xE4R");
    EXPECT_EQ(lines[4].size(), 33u);
    EXPECT_EQ(lines[5], "");
    for (int i = 0; i < 4; ++i) {
        std::string drawing = replaced(replaced(lines[i], "This is the CFG file of ZOLT", ""),
                                       " v2.80", "");
        EXPECT_EQ(drawing.find_first_not_of(" \xB3\xB4\xBF\xC0\xC1\xC2\xC3\xC4\xC5\xD9\xDA"),
                  std::string::npos)
            << "banner line " << i + 1 << " is drawn with single-line box characters";
    }

    for (size_t i = 0; i < knownDataLines.size(); ++i) {
        EXPECT_EQ(lines[configBannerLines + i], knownDataLines[i]) << "line " << 7 + i;
        EXPECT_EQ(lines[configBannerLines + i].substr(19, 2), "= ") << "line " << 7 + i;
    }
}

TEST_F(ConfigTest, MiscPageIsWrittenAsAPlainDecimal) {
    // The field is a signed char, so it could easily be written as a character instead of a
    // number. The values include both ends of its range and 44, which is the code of a comma.
    for (int page : {0, 1, 2, 44, 127, -5, -128}) {
        settings.miscPage = static_cast<signed char>(page);
        EXPECT_EQ(crlfLines(written()).back(), "Misc Options Page  = " + std::to_string(page));
    }
}

TEST_F(ConfigTest, ReadingAWrittenFileGivesBackTheRecord) {
    fillKnownRecord();
    Fields expected = fieldsOf(settings);
    // Flags that are off come back as blanks.
    expected["paramFlag3"] = expected["paramFlag4"] = expected["paramFlag5"] = " ";
    expected["playFlag"] = expected["vfxFlag"] = " ";
    saveSettings();
    clearSettings();

    loadSettings();
    EXPECT_EQ(fieldsOf(settings), expected);
    EXPECT_EQ(pwadNext, 3u);
}

TEST_F(ConfigTest, TheStartRecordWritesLabelsAndBlankFlagsOnly) {
    std::vector<std::string> lines = crlfLines(written());
    ASSERT_EQ(lines.size(), size_t(configLines));
    EXPECT_EQ(lines[30], "PWAD  1            = ");
    EXPECT_EQ(lines[42], "Parameter 2        =  ");
    EXPECT_EQ(lines[54], "Misc Options Page  = 0");
    loadSettings();
    EXPECT_EQ(fieldsOf(settings),
              startValuesWith({{"paramFlag1", " "}, {"paramFlag2", " "}, {"paramFlag3", " "},
                               {"paramFlag4", " "}, {"paramFlag5", " "}, {"recordFlag", " "},
                               {"playFlag", " "}, {"maxDemoFlag", " "}, {"vfxFlag", " "}}));
    EXPECT_EQ(pwadNext, 1u);
}

// One damaged or edited file with the fields that should differ from the start values afterwards;
// a field left out of the changes is expected to be untouched.
struct ReadCase {
    const char* what;
    std::string bytes;
    Fields changes;  // from the start values
    unsigned pwadNext = 1;
};

TEST_F(ConfigTest, HandEditedAndDamagedFilesReadAsFarAsTheyGo) {
    const std::string deepDirectory = "C:\\" + std::string(70, 'D') + "\\";
    const ReadCase cases[] = {
        {"a value longer than its field keeps its first characters",
         configFile({{"networkDevice", "IPX Network and more"},
                     {"skill", "35"},
                     {"gameType", "-DEATHMATCH -ALTDEATH -EXTRA"},
                     {"comPort", "2"},
                     {"recordFlag", checked + "DEMONAME9"},
                     {"playFlag", " X"}}),
         {{"networkDevice", "IPX Network"},
          {"skill", "3"},
          {"gameType", "-DEATHMATCH -ALTDEATH"},
          {"comPort", "2"},
          {"recordFlag", checked},
          {"recordName", "DEMONAME"},
          {"playFlag", " "},
          {"playName", "X"}}},
        {"trailing blanks are kept",
         configFile({{"networkDevice", "Modem  "}, {"param1", checked + "-DEVPARM   "}}),
         {{"networkDevice", "Modem  "}, {"paramFlag1", checked}, {"paramText1", "-DEVPARM   "}}},
        {"a two-part line with its flag alone, or nothing",
         configFile({{"recordFlag", checked}, {"playFlag", ""}}),
         {{"recordFlag", checked}}},
        {"a root-directory PWAD written with two backslashes",
         configFile({{"pwad1", "C:\\\\ROOT.WAD"}}),
         {{"pwadDir1", "C:\\"}, {"pwadName1", "ROOT.WAD"}},
         2},
        {"a PWAD without a directory", configFile({{"pwad1", "MYLEVELS.WAD"}}),
         {{"pwadName1", "MYLEVELS.WAD"}}, 2},
        {"a PWAD after a drive letter alone", configFile({{"pwad1", "D:E1.WAD"}}),
         {{"pwadDir1", "D"}, {"pwadName1", "E1.WAD"}}, 2},
        {"a PWAD name and extension longer than DOS allows",
         configFile({{"pwad1", "C:\\WADS\\VERYLONGNAME.WADX"}}),
         {{"pwadDir1", "C:\\WADS\\VERYLONGNAME.WADX"}, {"pwadName1", "VERYLONG.WAD"}}, 2},
        {"dots in the directory and the extension", configFile({{"pwad1", "C:\\A.B\\X.Y.Z"}}),
         {{"pwadDir1", "C:\\A.B"}, {"pwadName1", "X.Y.Z"}}, 2},
        {"a directory longer than 67 characters", configFile({{"pwad1", deepDirectory + "F.WAD"}}),
         {{"pwadDir1", deepDirectory + "F.WAD"}, {"pwadName1", "F.WAD"}}, 2},
        {"pwadNext counts the filled PWAD lines, not the last slot",
         configFile({{"pwad1", "C:\\A.WAD"}, {"pwad3", "C:\\B.WAD"}}),
         {{"pwadDir1", "C:"}, {"pwadName1", "A.WAD"}, {"pwadDir3", "C:"}, {"pwadName3", "B.WAD"}},
         3},
        {"a line shorter than its label",
         replaced(configFile({{"skill", "4"}, {"comPort", "2"}}), "Skill              = 4",
                  "Skill=4"),
         {{"comPort", "2"}}},
        {"a file that ends after ten data lines",
         firstLines(configFile({{"networkDevice", "Serial"}, {"comPort", "3"}, {"miscPage", "2"}}),
                    16),
         {{"networkDevice", "Serial"}, {"comPort", "3"}}},
        {"an empty file", "", {}},
        {"a file without the banner loses its first six data lines",
         withoutBanner(configFile({{"networkDevice", "Modem"},
                                   {"skill", "4"},
                                   {"gameType", "-DEATHMATCH"},
                                   {"miscPage", "2"}})),
         {{"networkDevice", "4"}, {"players", "-"}, {"noMouse", "2"}}},
        {"Ctrl-Z ends the file",
         replaced(configFile({{"skill", "4"}, {"comPort", "2"}, {"miscPage", "2"}}),
                  "Skill              = 4", "Skill              = 4\x1A"),
         {{"skill", "4"}}},
        {"LF alone ends a line, as a Unix editor leaves the file",
         replaced(configFile({{"skill", "4"}, {"miscPage", "2"}}), "\r\n", "\n"),
         {{"skill", "4"}, {"miscPage", "2"}}},
        {"CR alone ends a line", replaced(configFile({{"skill", "4"}, {"miscPage", "2"}}), "\r\n", "\r"),
         {{"skill", "4"}, {"miscPage", "2"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearSettings();
        pwadNext = 1;
        readFrom(c.bytes);
        EXPECT_EQ(fieldsOf(settings), startValuesWith(c.changes));
        EXPECT_EQ(pwadNext, c.pwadNext);
    }
}

// The number is reduced to a signed byte: 300 - 256 = 44, 256 becomes 0, and -300 + 256 = -44.
// Leading blanks and zeros do not matter, and an empty value counts as 0.
TEST_F(ConfigTest, MiscPageKeepsTheLowEightBitsOfTheNumber) {
    const struct {
        const char* line;
        int page;
    } cases[] = {{"2", 2},     {"300", 44},  {"-1", -1},     {"", 0},
                 {"   7", 7},  {"256", 0},   {"-300", -44},  {"0002", 2}};
    for (const auto& c : cases) {
        clearSettings();
        readFrom(configFile({{"miscPage", c.line}}));
        EXPECT_EQ(settings.miscPage, c.page) << '"' << c.line << '"';
    }
}

TEST_F(ConfigTest, AFileWithoutItsLineEndAfterTheLastDataLineStillGivesTheLastValue) {
    std::string bytes = configFile({{"miscPage", "2"}});
    // Cuts off the final CR LF, so the page number is the last byte of the file.
    readFrom(bytes.substr(0, bytes.size() - 2));
    EXPECT_EQ(settings.miscPage, 2);
}

TEST_F(ConfigTest, APwadWithoutDirectoryGetsABackslashOnTheNextWriting) {
    readFrom(configFile({{"pwad1", "MYLEVELS.WAD"}}));
    // The writer joins directory and name with a backslash even when the directory is empty. Index
    // 30 is the first PWAD line: six banner lines and 24 settings come before it.
    EXPECT_EQ(crlfLines(written())[30], "PWAD  1            = \\MYLEVELS.WAD");
}

// A ZOLT.CFG shared with the Unix build: the lines whose paths DOS names
// cannot hold come back byte for byte, wherever their slots move.
TEST_F(ConfigTest, PwadLinesTheNamesCannotHoldAreWrittenBackAsTheyWereRead) {
    fillKnownRecord();
    std::vector<std::string> lines = crlfLines(written());
    auto label = [](int slot) { return "PWAD  " + std::to_string(slot) + "            = "; };
    const std::string paths[] = {"/home/me/wads/eviternity.final.release.wad", "C:\\WADS\\E1.WAD",
                                 "C:\\" + std::string(70, 'D') + "\\F.WAD"};
    for (int slot = 1; slot <= 3; ++slot) lines[29 + slot] = label(slot) + paths[slot - 1];
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";

    clearSettings();
    pwadNext = 1;
    readFrom(file);
    EXPECT_EQ(str(settings.pwadName[0]), "eviterni.fin") << "shown cut";
    EXPECT_TRUE(settings.pwadAsRead[0] && settings.pwadAsRead[2] && !settings.pwadAsRead[1]);
    EXPECT_EQ(pwadNext, 4u);
    EXPECT_EQ(written(), file);

    // The PWAD screen takes slot 2 out: the others move up with their lines.
    settings.pwadName[1].clear();
    gatherPwadSlots();
    std::vector<std::string> moved = crlfLines(written());
    EXPECT_EQ(moved[30], label(1) + paths[0]);
    EXPECT_EQ(moved[31], label(2) + paths[2]);
    EXPECT_EQ(moved[32], label(3));
}

TEST_F(ConfigTest, TheReaderReportsOnTheStatusScreenWhichCaseApplied) {
    const std::string found = "Configuration file ....... ZOLT.CFG";
    const std::string notFound =
        "Configuration file ....... not found - using ZOLT default settings";
    const std::string unreadable = unreadableMessage;
    const struct {
        const char* what;
        void (*prepare)(const GameDirectory&);
        std::string message;
        Fields changes;
    } cases[] = {
        {"a readable file",
         [](const GameDirectory& d) { d.write("ZOLT.CFG", configFile({{"skill", "4"}})); },
         found, {{"skill", "4"}}},
        {"an empty file", [](const GameDirectory& d) { d.write("ZOLT.CFG", ""); }, found, {}},
        {"no file", [](const GameDirectory&) {}, notFound, {}},
        {"a directory named ZOLT.CFG",
         [](const GameDirectory& d) { fs::create_directory(d.path() / "ZOLT.CFG"); },
         unreadable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path() / "ZOLT.CFG");
        c.prepare(dir);
        clearScreen();
        writeAt(1, 1, "  \xC4\xC4\xCD\xCD ZOLT loading Status");
        gotoXY(1, 4);
        clearSettings();
        pwadNext = 1;

        loadSettings();
        EXPECT_EQ(screenText(1, 4, 80), c.message + std::string(80 - c.message.size(), ' '));
        EXPECT_EQ(cursorColumn(), 1);
        EXPECT_EQ(cursorRow(), 5);
        EXPECT_EQ(fieldsOf(settings), startValuesWith(c.changes));
        EXPECT_EQ(pwadNext, 1u);
    }
}

TEST_F(ConfigTest, AWrittenFileLeavesTheCursorAtRow24InLightGreyAndNothingBeside) {
    setTextColor(14);
    writeAt(3, 6, "the closing screen");
    dir.write("ZOLT.CFG", "an older file");
    fillKnownRecord();

    std::vector<std::string> lines = crlfLines(written());
    EXPECT_EQ(lines.size(), size_t(configLines));
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 24);
    EXPECT_EQ(textAttribute() & 0x0F, 7);
    EXPECT_EQ(screenText(3, 6, 18), "the closing screen");
    EXPECT_EQ(screenText(1, 24, 80), std::string(80, ' '));
    EXPECT_EQ(temporaryFilesIn(dir.path()), std::vector<std::string>{});
}

TEST_F(ConfigTest, AFailedWritingKeepsTheOldFileAndSaysSo) {
    enum class Limit { none, noFreeHandle, diskFull };
    const struct {
        const char* what;
        bool directory;  // ZOLT.CFG is a directory, else a file with the old settings
        Limit limit;
    } cases[] = {
        {"ZOLT.CFG is a directory", true, Limit::none},
        {"the temporary file cannot be created", false, Limit::noFreeHandle},
        {"the disk is full", false, Limit::diskFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory fresh;
        if (c.directory) fs::create_directory(fresh.path() / "ZOLT.CFG");
        else fresh.write("ZOLT.CFG", "the old settings");
        setTextColor(14);
        writeAt(3, 6, "the closing screen");
        fillKnownRecord();

        {
            std::optional<NoFreeHandle> noFreeHandle;
            std::optional<DiskFull> diskFull;
            if (c.limit == Limit::noFreeHandle) noFreeHandle.emplace();
            if (c.limit == Limit::diskFull) diskFull.emplace();
            saveSettings();
        }
        EXPECT_EQ(screenText(1, 1, 80), oops + std::string(80 - oops.size(), ' '));
        EXPECT_EQ(attributeAt(1, 1), colors(7, 0));
        EXPECT_EQ(screenText(1, 6, 80), std::string(80, ' ')) << "the screen was cleared";
        EXPECT_EQ(cursorColumn(), static_cast<int>(oops.size()) + 1) << "no line break";
        EXPECT_EQ(cursorRow(), 1);
        if (c.directory)
            EXPECT_TRUE(fs::is_directory(fresh.path() / "ZOLT.CFG"));
        else
            EXPECT_EQ(fresh.read("ZOLT.CFG"), "the old settings");
        EXPECT_EQ(namesIn(fresh.path()), std::vector<std::string>{"ZOLT.CFG"})
            << "no temporary file left behind";
    }
}

// The page is read as a number and not as text, which makes it the one value that can fail to
// parse. Such a failure must not turn the whole file into an unreadable one, so the skill and the
// PWAD read before it are kept. Line ends are skipped like blanks, which is why a 2 on the line
// after an empty value still counts.
TEST_F(ConfigTest, ALastLineThatIsNoNumberCostsOnlyThePage) {
    const struct {
        const char* what;
        std::string lastLines;  // from the page label on
        int page;
    } cases[] = {
        {"a letter", "Misc Options Page  = x\r\n", 0},
        {"a word", "Misc Options Page  = two\r\n", 0},
        {"a lone minus sign", "Misc Options Page  = -\r\n", 0},
        {"a plus sign before the number", "Misc Options Page  = +2\r\n", 2},
        {"a text line after an empty value", "Misc Options Page  = \r\nnotes\r\n", 0},
        {"a number on the line after an empty value", "Misc Options Page  = \r\n2\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = configFile({{"skill", "4"}, {"pwad1", "C:\\A.WAD"}});
        // Cuts the file at its page label, the last one, and puts the lines of the case there.
        bytes = bytes.substr(0, bytes.rfind("Misc Options Page")) + c.lastLines;
        clearScreen();
        gotoXY(1, 4);
        clearSettings();
        pwadNext = 1;

        readFrom(bytes);
        EXPECT_EQ(screenText(1, 4, 35), foundMessage);
        EXPECT_EQ(fieldsOf(settings), startValuesWith({{"skill", "4"},
                                                       {"pwadDir1", "C:"},
                                                       {"pwadName1", "A.WAD"},
                                                       {"miscPage", std::to_string(c.page)}}));
        EXPECT_EQ(pwadNext, 2u);
        // Writing back shows that the file was not marked as one to be left alone.
        EXPECT_NE(written().find("Skill              = 4\r\n"), std::string::npos)
            << "the settings are written back, not replaced by defaults";
    }
}


// The file as it is on disk: its bytes (or where its link points) and mode.
struct FileState {
    std::string bytes;
    std::string link;
    fs::perms mode;
    bool operator==(const FileState&) const = default;
};

// Looks at the entry itself, without following a link, and so works for links that lead nowhere.
// The link test has to come first because is_regular_file follows links. Directories and FIFOs are
// compared by mode alone; opening a FIFO here would wait for a writer.
FileState stateOf(const fs::path& path) {
    FileState state{"", "", fs::symlink_status(path).permissions()};
    if (fs::is_symlink(path)) state.link = fs::read_symlink(path).string();
    else if (fs::is_regular_file(path)) state.bytes = readFileBytes(path);
    return state;
}

TEST_F(ConfigTest, AFileThatCannotBeReadIsLeftAloneAndTheDefaultsAreUsed) {
    const struct {
        const char* what;
        void (*prepare)(const GameDirectory&);
        bool needsNonRoot;
    } cases[] = {
        {"permission denied",
         [](const GameDirectory& d) {
             d.write("ZOLT.CFG", configFile({{"skill", "4"}}));
             fs::permissions(d.path() / "ZOLT.CFG", fs::perms::none);
         },
         true},
        {"a link that points at itself",
         [](const GameDirectory& d) { fs::create_symlink("ZOLT.CFG", d.path() / "ZOLT.CFG"); },
         false},
        {"a file whose reading fails",
         [](const GameDirectory& d) { fs::create_symlink("/proc/self/mem", d.path() / "ZOLT.CFG"); },
         false},
        {"a directory", [](const GameDirectory& d) { fs::create_directory(d.path() / "ZOLT.CFG"); },
         false},
        {"a FIFO, whose opening would wait for a writer",
         [](const GameDirectory& d) { mkfifo((d.path() / "ZOLT.CFG").c_str(), 0600); }, false},
        {"a link to a device that never ends",
         [](const GameDirectory& d) { fs::create_symlink("/dev/zero", d.path() / "ZOLT.CFG"); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && geteuid() == 0) continue;  // root reads every file
        GameDirectory fresh;
        c.prepare(fresh);
        FileState before = stateOf(fresh.path() / "ZOLT.CFG");
        clearScreen();
        gotoXY(1, 4);
        clearSettings();
        pwadNext = 1;

        loadSettings();
        EXPECT_EQ(screenText(1, 4, 80),
                  unreadableMessage + std::string(80 - unreadableMessage.size(), ' '));
        EXPECT_EQ(cursorRow(), 5);
        EXPECT_EQ(fieldsOf(settings), fieldsOf(Settings{}));
        EXPECT_EQ(pwadNext, 1u);

        fillKnownRecord();
        clearScreen();
        saveSettings();
        EXPECT_EQ(stateOf(fresh.path() / "ZOLT.CFG"), before) << "the file is left alone";
        EXPECT_EQ(temporaryFilesIn(fresh.path()), std::vector<std::string>{});
        EXPECT_EQ(screenText(1, 1, 80), std::string(80, ' ')) << "no message at the end";
        EXPECT_EQ(cursorColumn(), 1);
        EXPECT_EQ(cursorRow(), 24);
        if (fs::symlink_status(fresh.path() / "ZOLT.CFG").type() == fs::file_type::regular)
            fs::permissions(fresh.path() / "ZOLT.CFG", fs::perms::owner_all);
    }
}

TEST_F(ConfigTest, AnUnreadableFileSurvivesAWholeRun) {
    fs::create_symlink("ZOLT.CFG", dir.path() / "ZOLT.CFG");
    // An empty file is enough, since start-up only tries to open the game's program to see whether
    // it is present.
    dir.write("DOOM.EXE", "");
    EXPECT_EQ(dir.run("key Esc\n"), 0);
    EXPECT_NE(dir.output().find("exit 0"), std::string::npos);
    // A link to itself can be neither read nor written through, so finding it with the same target
    // shows that the run did not replace the entry.
    EXPECT_EQ(fs::read_symlink(dir.path() / "ZOLT.CFG"), "ZOLT.CFG");
}

// What ZOLT.CFG is, or where its link leads, decides what the end of a run
// may write: only a settings file of the game directory, through links of
// the user's own; a link that leads elsewhere is replaced itself.
TEST_F(ConfigTest, TheFileIsReplacedOnlyWhereNoOtherFileIsHarmed) {
    enum class Outcome { targetReplaced, linkReplaced, keptWithMessage, keptSilently };
    const std::string settingsBytes = configFile({{"skill", "4"}});
    const struct {
        const char* what;
        const char* link;    // what ZOLT.CFG holds as a link; null for a plain file
        const char* target;  // the file it leads to, under the scratch root: game/ is the game directory
        std::string bytes;   // the target's bytes; "" for none
        Outcome outcome;
        bool otherOwner = false;  // the link belongs to another user
        bool readOnly = false;    // the target has mode 444
    } cases[] = {
        {"a plain file", nullptr, "game/ZOLT.CFG", settingsBytes, Outcome::targetReplaced},
        {"a link into a subdirectory", "settings/zolt.cfg", "game/settings/zolt.cfg",
         settingsBytes, Outcome::targetReplaced},
        {"a link whose file is not there yet", "settings/zolt.cfg", "game/settings/zolt.cfg", "",
         Outcome::targetReplaced},
        {"a link out of the game directory", "../victim", "victim", settingsBytes,
         Outcome::linkReplaced},
        {"a link by absolute path out of the game directory", "@/victim", "victim", settingsBytes,
         Outcome::linkReplaced},
        {"a link of another user", "settings/zolt.cfg", "game/settings/zolt.cfg", settingsBytes,
         Outcome::linkReplaced, true},
        {"a read-only file", nullptr, "game/ZOLT.CFG", settingsBytes, Outcome::keptWithMessage,
         false, true},
        {"a link to a read-only file", "settings/zolt.cfg", "game/settings/zolt.cfg",
         settingsBytes, Outcome::keptWithMessage, false, true},
        {"a link to a file that is no settings file", "../.profile", ".profile", "keep\n",
         Outcome::keptSilently},
        {"a plain file that is no settings file", nullptr, "game/ZOLT.CFG",
         "export PATH=$HOME/bin:$PATH\nalias ll='ls -l'\n", Outcome::keptSilently},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.otherOwner && geteuid() != 0) continue;  // only root gives a link away
        GameDirectory root;
        fs::create_directories(root.path() / "game/settings");
        fs::path game = root.path() / "game";
        fs::path target = root.path() / c.target;
        if (!c.bytes.empty()) writeFileBytes(target, c.bytes);
        if (c.readOnly)
            fs::permissions(target, fs::perms::owner_read | fs::perms::group_read |
                                        fs::perms::others_read);
        if (c.link != nullptr) {
            fs::create_symlink(replaced(c.link, "@", root.path().string()), game / "ZOLT.CFG");
            if (c.otherOwner) {
                ASSERT_EQ(lchown((game / "ZOLT.CFG").c_str(), 65534, 65534), 0);
            }
        }
        fs::current_path(game);
        clearSettings();
        pwadNext = 1;
        clearScreen();
        gotoXY(1, 4);
        loadSettings();
        bool settingsRead = c.bytes == settingsBytes;
        EXPECT_EQ(str(settings.skill), settingsRead ? "4" : "");
        if (c.outcome == Outcome::keptSilently) {
            EXPECT_EQ(screenText(1, 4, static_cast<int>(unreadableMessage.size())), unreadableMessage);
        }
        fillKnownRecord();
        clearScreen();
        saveSettings();
        fs::current_path(dir.path());

        bool linkKept = c.link != nullptr && c.outcome != Outcome::linkReplaced;
        EXPECT_EQ(fs::is_symlink(game / "ZOLT.CFG"), linkKept);
        std::vector<std::string> lines = crlfLines(readFileBytes(game / "ZOLT.CFG"));
        switch (c.outcome) {
        case Outcome::targetReplaced:
        case Outcome::linkReplaced:
            ASSERT_EQ(lines.size(), size_t(configLines));
            EXPECT_EQ(std::vector<std::string>(lines.begin() + configBannerLines, lines.end()), knownDataLines);
            EXPECT_EQ(screenText(1, 1, 80), std::string(80, ' '));
            if (c.outcome == Outcome::linkReplaced) {
                EXPECT_EQ(readFileBytes(target), c.bytes);
            }
            break;
        case Outcome::keptWithMessage:
            EXPECT_EQ(screenText(1, 1, 80), oops + std::string(80 - oops.size(), ' '));
            EXPECT_EQ(readFileBytes(target), c.bytes);
            break;
        case Outcome::keptSilently:
            EXPECT_EQ(screenText(1, 1, 80), std::string(80, ' '));
            EXPECT_EQ(readFileBytes(target), c.bytes);
            break;
        }
        EXPECT_EQ(temporaryFilesIn(game), std::vector<std::string>{});
        EXPECT_EQ(temporaryFilesIn(game / "settings"), std::vector<std::string>{});
    }
}

TEST_F(ConfigTest, ReplacingTheFileKeepsItsMode) {
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read | fs::perms::group_write}) {
        GameDirectory fresh;
        fresh.write("ZOLT.CFG", configFile({}));
        fs::permissions(fresh.path() / "ZOLT.CFG", mode);
        fillKnownRecord();
        saveSettings();
        EXPECT_EQ(fs::status(fresh.path() / "ZOLT.CFG").permissions(), mode);
        EXPECT_EQ(crlfLines(fresh.read("ZOLT.CFG")).size(), size_t(configLines));
    }
}

TEST(PwadPath, SplitsIntoTheSlotsDirectoryAndName) {
    // The split is at the last backslash, slash or colon, and just that one character is dropped.
    // "C:\\E1.WAD" with two backslashes therefore keeps one and gives the root directory, and
    // "A:B:C\D:NAME.WAD" splits at its last colon. A path that ends in a separator has an empty
    // name.
    const struct {
        const char* path;
        const char* directory;
        const char* name;
    } cases[] = {
        {"", "", ""},
        {"C:\\DOOM\\E1.WAD", "C:\\DOOM", "E1.WAD"},
        {"C:\\\\E1.WAD", "C:\\", "E1.WAD"},
        {"E1.WAD", "", "E1.WAD"},
        {"C:\\DOOM\\", "C:\\DOOM", ""},
        {"C:\\DOOM\\NOEXT", "C:\\DOOM", "NOEXT"},
        {"C:\\DOOM\\.WAD", "C:\\DOOM", ".WAD"},
        {"A:B:C\\D:NAME.WAD", "A:B:C\\D", "NAME.WAD"},
        {"/home/doom/wads/e1.wad", "/home/doom/wads", "e1.wad"},
        {"//e1.wad", "/", "e1.wad"},
        {"/a:b/c\\d/e1.wad", "/a:b/c\\d", "e1.wad"},
    };
    for (const auto& c : cases) {
        Text<255> path(c.path);
        // Both outputs start with text in them, so the cases that expect an empty part show that
        // it is really cleared.
        Text<255> directory("old");
        Text<13> name("old");
        splitPwadPath(path, directory, name);
        EXPECT_EQ(str(directory), c.directory) << c.path;
        EXPECT_EQ(str(name), c.name) << c.path;
    }
}
}  // namespace
