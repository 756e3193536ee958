// The response file as the starts write it: settings in, exact bytes out.
#include "launch/responsefile.h"
#include "platform/files.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "tests/helpers/gamedir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
struct Case {
    const char* name;
    const char* game;
    StartKind start;
    std::function<void(Settings&)> set;
    std::string expected;
};

// What the default rules leave for a game that was never set up, on the
// networking device given.
void defaults(Settings& s, const char* device) {
    s.networkDevice = device;
    s.episode = "1", s.mission = "1", s.mapNumber = "1";
    s.skill = "3";
    s.gameType = "-COOPERATIVE";
    s.comPort = "1";
    s.dialMethod = "T";
    s.ipxPort = "0";
    s.players = "2";
}

std::string written(const Case& c) {
    GameDirectory dir;
    clearSettings();
    for (const GameRow& row : gameRows)
        if (std::string(row.exe) == c.game) chooseGame(row);
    c.set(settings);
    buildExtraLines();
    if (c.start == StartKind::network) buildDialString();
    TextFile file;
    EXPECT_EQ(createText(file, responseFileName), dosOk);
    EXPECT_EQ(writeResponseFile(file, c.start), dosOk);
    return dir.read("ZOLTCMD.TMP");
}

// Ten slots of 53 characters each, of which the line keeps 255.
std::string longPwadDir(int slot) { return "C:\\" + std::string(40, static_cast<char>('A' + slot)); }

void longPwads(Settings& s) {
    defaults(s, "Modem");
    s.pwadsEnabled = "YES";
    for (int slot = 0; slot < pwadSlots; ++slot) {
        s.pwadDir[slot] = longPwadDir(slot).c_str();
        s.pwadName[slot] = "LEVEL.WAD";
    }
}

std::string cutPwadLine() {
    std::string line = "-FILE ";
    for (int slot = 0; slot < pwadSlots; ++slot) line += longPwadDir(slot) + "\\LEVEL.WAD ";
    return line.substr(0, 255);
}

const std::string allSwitchLines =
    "-WARP 2\r\n-SKILL 5\r\n-DEATHMATCH -ALTDEATH\r\n-NOMONSTERS\r\n-RESPAWN\r\n-LOADGAME 4\r\n"
    "-TURBO 250\r\n-TIMER 20\r\n-FAST\r\n-NOMUSIC\r\n-NOSFX\r\n-NOMOUSE\r\n-NOJOY\r\n"
    "-RECORD DEMO1\r\n-PLAYDEMO DEMO2\r\n-MAXDEMO 64\r\n";

void everySwitch(Settings& s) {
    defaults(s, "Serial");
    s.mapNumber = "2", s.skill = "5", s.gameType = "-DEATHMATCH -ALTDEATH";
    s.noMonsters = "-NOMONSTERS", s.respawn = "-RESPAWN";
    s.loadGame = "-LOADGAME", s.savegameNumber = "4";
    s.turbo = "-TURBO", s.turboValue = "250";
    s.timer = "-TIMER", s.timerValue = "20";
    s.fast = "-FAST", s.noMusic = "-NOMUSIC", s.noSfx = "-NOSFX";
    s.noMouse = "-NOMOUSE", s.noJoy = "-NOJOY";
    s.recordFlag = "\xFB", s.recordName = "DEMO1";
    s.playFlag = "\xFB", s.playName = "DEMO2";
    s.maxDemoFlag = "\xFB", s.maxDemoSize = "64";
}

const Case cases[] = {
    {"DOOM.EXE serial network start", "DOOM.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "Serial");
         s.episode = "2", s.mission = "7", s.skill = "4", s.comPort = "2";
     },
     "-WARP 2 7\r\n-SKILL 4\r\n-COOPERATIVE\r\n-COM2\r\n"},
    {"HEXEN.EXE IPX network start", "HEXEN.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.mapNumber = "12", s.hexenClass = "-RANDCLASS", s.players = "6";
     },
     "-WARP 12\r\n-SKILL 3\r\n-RANDCLASS\r\n-COOPERATIVE\r\n-NODES 6\r\n-PORT 0\r\n"},
    {"the same single start leaves out the network lines", "HEXEN.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.mapNumber = "12", s.hexenClass = "-RANDCLASS", s.players = "6";
     },
     "-WARP 12\r\n-SKILL 3\r\n-RANDCLASS\r\n-COOPERATIVE\r\n"},
    {"pulse dialling: P, the call-waiting sequence, the number cut to 17", "DOOM2.EXE",
     StartKind::network,
     [](Settings& s) {
         defaults(s, "Modem");
         s.modemConnect = "DIAL", s.dialMethod = "P";
         s.callWaitingSeq = "*70,,", s.callNumber = "01234567890123456";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-DIAL P*70,,01234567890\r\n"},
    {"answering drops the number", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "Modem");
         s.modemConnect = "ANSWER", s.callNumber = "5551234";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-ANSWER \r\n"},
    {"a line already connected: a dash and a blank", "HERETIC.EXE",
     StartKind::network, [](Settings& s) { defaults(s, "Modem"); },
     "-WARP 1 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n- \r\n"},
    {"dialling with no number keeps the empty operand", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "Modem");
         s.modemConnect = "DIAL";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-DIAL \r\n"},
    {"an empty IPX value leaves its prefix alone", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.players.clear();
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-NODES \r\n-PORT 0\r\n"},
    {"every switch and flag on, in order", "DOOM2.EXE", StartKind::single, everySwitch,
     allSwitchLines},
    {"switches not exactly their parameter and flags not the check mark", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         everySwitch(s);
         s.noMonsters = "-nomonsters", s.respawn = "RESPAWN", s.loadGame = "-LOADGAME ";
         s.turbo = "-TURB", s.timer.clear(), s.fast = "-Fast", s.noMusic = "YES";
         s.noSfx = "-NOSF", s.noMouse = "-NOMOUS", s.noJoy = "x";
         s.recordFlag = " ", s.playFlag.clear(), s.maxDemoFlag = "X";
     },
     "-WARP 2\r\n-SKILL 5\r\n-DEATHMATCH -ALTDEATH\r\n"},
    {"PWADs enabled with an empty list", "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE \r\n"},
    {"three PWADs, each path followed by a blank", "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[0] = "C:\\WADS", s.pwadName[0] = "ONE.WAD";
         s.pwadDir[1] = "D:\\", s.pwadName[1] = "TWO.WAD";
         s.pwadDir[2] = "C:\\WADS\\NEW", s.pwadName[2] = "THREE.WAD";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n"
     "-FILE C:\\WADS\\ONE.WAD D:\\\\TWO.WAD C:\\WADS\\NEW\\THREE.WAD \r\n"},
    {"slot 10 alone: no blank after it; PWADs off writes no line", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[9] = "C:\\DOOM2", s.pwadName[9] = "LAST.WAD";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE C:\\DOOM2\\LAST.WAD\r\n"},
    {"Unix directories: joined with \"/\", a path with a blank in double quotes", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[0] = "/home/me/wads", s.pwadName[0] = "maps.wad";
         s.pwadDir[1] = "/home/me/my wads", s.pwadName[1] = "e1.wad";
         s.pwadDir[2] = "/", s.pwadName[2] = "root.wad";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n"
     "-FILE /home/me/wads/maps.wad \"/home/me/my wads/e1.wad\" //root.wad \r\n"},
    {"a directory with a character beyond ASCII: the game gets the file system's UTF-8 name",
     "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[0] = "/home/me/W\x84" "ds", s.pwadName[0] = "maps.wad";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE /home/me/W\xC3\xA4" "ds/maps.wad \r\n"},
    {"ten long PWAD paths are cut at 255 characters", "DOOM2.EXE", StartKind::single,
     longPwads, "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n" + cutPwadLine() + "\r\n"},
    {"custom parameters 2 and 4: a blank before each, before the -FILE line", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.paramsEnabled = "YES";
         for (int n = 0; n < customParameters; ++n) s.paramText[n] = ("-P" + std::to_string(n + 1)).c_str();
         s.paramFlag[1] = "\xFB", s.paramFlag[3] = "\xFB", s.paramFlag[4] = " ";
         s.pwadsEnabled = "YES";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n -P2 -P4\r\n-FILE \r\n"},
    {"custom parameters off write no line", "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.paramsEnabled = "NO", s.paramFlag[0] = "\xFB", s.paramText[0] = "-DEVPARM";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n"},
};
}  // namespace

TEST(ResponseFile, HoldsExactlyTheLinesTheSettingsCallFor) {
    for (const Case& c : cases) EXPECT_EQ(written(c), c.expected) << c.name;
}

TEST(ResponseFile, TheDriverFollowsTheNetworkingDevice) {
    clearSettings();
    for (auto [device, driver] : {std::pair{"IPX Network", "IPXSETUP.EXE"},
                                  {"Serial", "SERSETUP.EXE"}, {"Modem", "SERSETUP.EXE"}}) {
        settings.networkDevice = device;
        EXPECT_STREQ(networkDriver(), driver) << device;
    }
}

// Where the host names files in UTF-8, the "-FILE" line is cut at 255 bytes
// between two characters, wherever the cut falls in one.
TEST(ResponseFile, AUtf8PwadLineIsCutBetweenCharacters) {
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        std::string directory = "C:\\" + std::string(shift, 'a') + std::string(50, '\x82');  // é
        std::string full = "-FILE ";
        Case c{"", "DOOM2.EXE", StartKind::single, [&](Settings& s) {
                   defaults(s, "Modem");
                   s.pwadsEnabled = "YES";
                   for (int slot = 0; slot < pwadSlots; ++slot) {
                       s.pwadDir[slot] = directory.c_str();
                       s.pwadName[slot] = "E.WAD";
                   }
               }, ""};
        std::string file = written(c);
        size_t start = file.find("-FILE ");
        ASSERT_NE(start, std::string::npos);
        std::string line = file.substr(start, file.find("\r\n", start) - start);
        std::string slot = "C:\\" + std::string(shift, 'a');
        for (int i = 0; i < 50; ++i) slot += "\xC3\xA9";
        for (int n = 0; n < pwadSlots; ++n) full += slot + "\\E.WAD ";
        EXPECT_EQ(line, full.substr(0, line.size()));
        EXPECT_GE(line.size(), 254u);
        size_t lead = line.find_last_not_of("\xA9");
        EXPECT_EQ((line.size() - lead) % 2, 0u) << "the last é is whole";
    }
}
