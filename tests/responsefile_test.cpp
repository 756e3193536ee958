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
// One start of a game: the settings it begins with and every byte expected in ZOLTCMD.TMP, line
// ends and trailing blanks included.
struct Case {
    const char* name;
    // Compared with the exe names in gameRows to find the game to choose.
    const char* game;
    StartKind start;
    // Runs after the game is chosen, so its values replace any that choosing the game puts in.
    std::function<void(Settings&)> set;
    std::string expected;
};

// What the default rules leave for a game that was never set up, on the
// networking device given.
void defaults(Settings& s, const char* device) {
    s.networkDevice = device;
    // Sets both ways of naming a level, since the game decides which one is written: episode and
    // mission for DOOM.EXE and HERETIC.EXE, the map number for DOOM2.EXE and HEXEN.EXE.
    s.episode = "1", s.mission = "1", s.mapNumber = "1";
    s.skill = "3";
    s.gameType = "-COOPERATIVE";
    s.comPort = "1";
    s.dialMethod = "T";
    s.ipxPort = "0";
    s.players = "2";
}

// Goes through the steps of a start in order. Clearing comes first so that nothing is left over
// from the case before, and the derived lines are built after the settings are in place, as they
// are made from them.
std::string written(const Case& c) {
    GameDirectory dir;
    clearSettings();
    for (const GameRow& row : gameRows)
        if (std::string(row.exe) == c.game) chooseGame(row);
    c.set(settings);
    buildExtraLines();
    // Only a network start needs the dial string; a single start writes no connection lines.
    if (c.start == StartKind::network) buildDialString();
    TextFile file;
    EXPECT_EQ(createText(file, responseFileName), dosOk);
    EXPECT_EQ(writeResponseFile(file, c.start), dosOk);
    return dir.read("ZOLTCMD.TMP");
}

// PWADs in slots 1 to `count`: DOS names in C:\DOOM2\WADS, or, with `longNames`,
// Unix names of 29 characters in a directory of 40.
void pwads(Settings& s, int count, bool longNames) {
    defaults(s, "Modem");
    s.pwadsEnabled = "YES";
    for (int slot = 0; slot < count; ++slot) {
        std::string digit(1, static_cast<char>('0' + slot));
        s.pwadDir[slot] = longNames ? "/home/player/games/doom/wads/megawads" : "C:\\DOOM2\\WADS";
        s.pwadName[slot] = (longNames ? "eviternity.final.release" + digit + ".wad"
                                      : "INFERNO" + digit + ".WAD").c_str();
    }
}

std::string pwadPath(int slot, bool longNames) {
    std::string digit(1, static_cast<char>('0' + slot));
    return longNames ? "/home/player/games/doom/wads/megawads/eviternity.final.release" + digit + ".wad"
                     : "C:\\DOOM2\\WADS\\INFERNO" + digit + ".WAD";
}

// Slots `from` to `to` - 1, each path followed by a blank but slot 10's.
std::string pwadPaths(int from, int to, bool longNames) {
    std::string paths;
    for (int slot = from; slot < to; ++slot) paths += pwadPath(slot, longNames) + (slot < 9 ? " " : "");
    return paths;
}

// The order of the lines is part of what is tested. Values stand on the line of their switch, such
// as "-TURBO 250".
const std::string allSwitchLines =
    "-WARP 2\r\n-SKILL 5\r\n-DEATHMATCH -ALTDEATH\r\n-NOMONSTERS\r\n-RESPAWN\r\n-LOADGAME 4\r\n"
    "-TURBO 250\r\n-TIMER 20\r\n-FAST\r\n-NOMUSIC\r\n-NOSFX\r\n-NOMOUSE\r\n-NOJOY\r\n"
    "-RECORD DEMO1\r\n-PLAYDEMO DEMO2\r\n-MAXDEMO 64\r\n";

// Two kinds of setting are turned on here. Switches hold their own parameter as text, while the
// record, play and maximum size flags hold the check mark \xFB and have their value in a second
// field.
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
         // DOOM.EXE warps with episode and mission, "2 7"; the map number from the defaults does
         // not appear. The serial line takes its number from comPort.
         s.episode = "2", s.mission = "7", s.skill = "4", s.comPort = "2";
     },
     "-WARP 2 7\r\n-SKILL 4\r\n-COOPERATIVE\r\n-COM2\r\n"},
    {"HEXEN.EXE IPX network start", "HEXEN.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.mapNumber = "12", s.hexenClass = "-RANDCLASS", s.players = "6";
     },
     // Port 0 is the driver's usual port, which it takes only without "-PORT".
     "-WARP 12\r\n-SKILL 3\r\n-RANDCLASS\r\n-COOPERATIVE\r\n-NODES 6\r\n"},
    {"an IPX port other than 0 is passed", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.players = "4", s.ipxPort = "12345";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-NODES 4\r\n-PORT 12345\r\n"},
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
         // The limit of 17 covers the whole string: "P" and the five characters of the sequence
         // leave room for 11 digits, so the last six of the number are lost.
         s.callWaitingSeq = "*70,,", s.callNumber = "01234567890123456";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-DIAL P*70,,01234567890\r\n"},
    {"answering drops the number", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "Modem");
         // The number is set to show that it is ignored; the blank after "-ANSWER" stays.
         s.modemConnect = "ANSWER", s.callNumber = "5551234";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-ANSWER \r\n"},
    {"a line already connected: a dash and a blank", "HERETIC.EXE",
     StartKind::network, [](Settings& s) { defaults(s, "Modem"); },
     "-WARP 1 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n- \r\n"},
    {"dialling with no number keeps the empty operand", "DOOM2.EXE", StartKind::network,
     [](Settings& s) {
         defaults(s, "Modem");
         // Without a number the "T" of the dial method is left out too, so only the blank follows
         // "-DIAL".
         s.modemConnect = "DIAL";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-COM1\r\n-DIAL \r\n"},
    {"an empty number of players gives 2; an empty port is the usual one", "DOOM2.EXE",
     StartKind::network,
     [](Settings& s) {
         defaults(s, "IPX Network");
         s.players.clear(), s.ipxPort.clear();
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-NODES 2\r\n"},
    {"every switch and flag on, in order", "DOOM2.EXE", StartKind::single, everySwitch,
     allSwitchLines},
    {"switches not exactly their parameter and flags not the check mark", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         // Starts from everything on, so that a line missing from the result is due to the changes
         // below. Turbo, timer and the savegame number keep their values, which alone write
         // nothing.
         everySwitch(s);
         // These differ from the parameter by case, a missing dash, a trailing blank or a missing
         // last letter. The comparison is exact, so each of them counts as off.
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
         // The separator is added even after a drive's root, hence the two backslashes before
         // TWO.WAD.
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
         // Index 9 is slot 10. The nine empty slots before it add neither text nor blanks.
         s.pwadDir[9] = "C:\\DOOM2", s.pwadName[9] = "LAST.WAD";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE C:\\DOOM2\\LAST.WAD\r\n"},
    {"Unix directories: joined with \"/\", a path with a blank in double quotes", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[0] = "/home/me/wads", s.pwadName[0] = "maps.wad";
         // Only the path with the blank is quoted, and the blank that separates it from the next
         // path stays outside the quotes.
         s.pwadDir[1] = "/home/me/my wads", s.pwadName[1] = "e1.wad";
         s.pwadDir[2] = "/", s.pwadName[2] = "root.wad";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n"
     "-FILE /home/me/wads/maps.wad \"/home/me/my wads/e1.wad\" //root.wad \r\n"},
    {"a line of ZOLT.CFG kept as it was read does not reach the game", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         s.pwadDir[0] = "/home/me/wads/eviternity.final.release.wad", s.pwadName[0] = "eviterni.fin";
         s.pwadAsRead[0] = true;
         s.pwadDir[1] = "C:\\WADS", s.pwadName[1] = "E1.WAD";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE C:\\WADS\\E1.WAD \r\n"},
    {"a directory with a character beyond ASCII: the game gets the file system's UTF-8 name",
     "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.pwadsEnabled = "YES";
         // The literal is split because "d" is a hexadecimal digit and would be read as part of
         // the escape \x84. The setting holds "ä" as that one byte, and the file must hold the two
         // bytes C3 A4.
         s.pwadDir[0] = "/home/me/W\x84" "ds", s.pwadName[0] = "maps.wad";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE /home/me/W\xC3\xA4" "ds/maps.wad \r\n"},
    // 6 + 9 * 27 characters fit in one line; the tenth name goes on the next.
    {"nine DOS PWADs in one -FILE line", "DOOM2.EXE", StartKind::single,
     [](Settings& s) { pwads(s, 9, false); },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE " + pwadPaths(0, 9, false) + "\r\n"},
    {"ten DOS PWADs: the tenth whole on a line of its own", "DOOM2.EXE", StartKind::single,
     [](Settings& s) { pwads(s, 10, false); },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE " + pwadPaths(0, 9, false) + "\r\n" +
         pwadPaths(9, 10, false) + "\r\n"},
    // 6 + 3 * 67 characters, then 3 * 67 on each further line.
    {"ten long Unix PWADs: three to a line, none cut", "DOOM2.EXE", StartKind::single,
     [](Settings& s) { pwads(s, 10, true); },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n-FILE " + pwadPaths(0, 3, true) + "\r\n" +
         pwadPaths(3, 6, true) + "\r\n" + pwadPaths(6, 9, true) + "\r\n" + pwadPaths(9, 10, true) +
         "\r\n"},
    {"custom parameters 2 and 4: a blank before each, before the -FILE line", "DOOM2.EXE",
     StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         s.paramsEnabled = "YES";
         // Every parameter has a text, so the flags alone decide: those at index 1 and 3 give
         // "-P2" and "-P4", while the blank at index 4 does not count as set.
         for (int n = 0; n < customParameters; ++n) s.paramText[n] = ("-P" + std::to_string(n + 1)).c_str();
         s.paramFlag[1] = "\xFB", s.paramFlag[3] = "\xFB", s.paramFlag[4] = " ";
         s.pwadsEnabled = "YES";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n -P2 -P4\r\n-FILE \r\n"},
    {"custom parameters off write no line", "DOOM2.EXE", StartKind::single,
     [](Settings& s) {
         defaults(s, "Modem");
         // A flag with its text is set here, yet "NO" for the whole group keeps the line from
         // being written.
         s.paramsEnabled = "NO", s.paramFlag[0] = "\xFB", s.paramText[0] = "-DEVPARM";
     },
     "-WARP 1\r\n-SKILL 3\r\n-COOPERATIVE\r\n"},
};
}  // namespace

TEST(ResponseFile, HoldsExactlyTheLinesTheSettingsCallFor) {
    // EXPECT_EQ lets the loop go on after a mismatch, and the name tells which case failed.
    for (const Case& c : cases) EXPECT_EQ(written(c), c.expected) << c.name;
}

TEST(ResponseFile, TheDriverFollowsTheNetworkingDevice) {
    clearSettings();
    // Only the first element names std::pair; the list takes its type from that, and the others
    // are converted to it.
    for (auto [device, driver] : {std::pair{"IPX Network", "IPXSETUP.EXE"},
                                  {"Serial", "SERSETUP.EXE"}, {"Modem", "SERSETUP.EXE"}}) {
        settings.networkDevice = device;
        EXPECT_STREQ(networkDriver(), driver) << device;
    }
}

// Where the host names files in UTF-8, each "-FILE" line holds at most 255
// bytes, and every path reaches the game whole.
TEST(ResponseFile, Utf8PwadPathsReachTheGameWholeInLinesOf255Bytes) {
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        std::string directory = "C:\\" + std::string(shift, 'a') + std::string(50, '\x82');  // é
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
        std::string slot = "C:\\" + std::string(shift, 'a');
        for (int i = 0; i < 50; ++i) slot += "\xC3\xA9";
        slot += "\\E.WAD";
        std::string words = "-FILE";
        for (int n = 0; n < pwadSlots; ++n) words += " " + slot;
        std::string joined;
        for (size_t at = start; at < file.size();) {
            size_t end = file.find("\r\n", at);
            std::string line = file.substr(at, end - at);
            EXPECT_LE(line.size(), 255u);
            if (!joined.empty() && joined.back() != ' ') joined += ' ';
            joined += line;
            at = end + 2;
        }
        if (!joined.empty() && joined.back() == ' ') joined.pop_back();
        EXPECT_EQ(joined, words);
    }
}
