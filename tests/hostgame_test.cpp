// A game directory without the DOS games: the IWAD and the engine of the
// host are found in their places, and the engine is started for the game and
// for the network game, on the simulated machine.
#include "platform/posix/sourceports.h"
#include "platform/posix/standin.h"
#include "settings/state.h"
#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zolt;
namespace fs = std::filesystem;

namespace {
// A system of the test's own under root/: IWADs in its WAD directories,
// engines in its program directories.
void file(const fs::path& path, bool program = false) {
    // Writing a file does not create its directories, and the cases name paths as deep as
    // root/usr/share/games/doom, so the parents come first. Parents that are already there are no
    // error.
    fs::create_directories(path.parent_path());
    // The content is only a mark. maps.wad and mine.wad get the same four bytes and are still
    // expected to be refused, so in these cases it is the file's name that decides which IWAD it
    // is.
    writeFileBytes(path, program ? "#!/bin/sh\n" : "IWAD");
    // chmod sets the execute bits whatever the umask is. Without them the file would be an
    // ordinary file in a program directory and not a program that can be started.
    if (program) chmod(path.c_str(), 0755);
}

// Reads all 80 columns and drops the blanks at the end, so that expected texts need no padding. On
// a blank row find_last_not_of answers npos, npos + 1 wraps to 0, and the whole text is erased:
// the result is "".
std::string row(const Video& screen, int number) {
    std::string text = screenText(screen, 1, number, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The line of the first run of a program other than the interpreter.
std::string firstRun(const std::string& output, int occurrence = 1) {
    // A host engine is run by its absolute path, so "run /" finds it and passes over "run
    // COMMAND.COM" and "run DOOM.EXE". With fewer runs than `occurrence` the answer is "", which a
    // test can use to show that no further run took place.
    size_t at = 0;
    for (int n = 0; n < occurrence; ++n) {
        at = output.find("run /", at);
        if (at == std::string::npos) return "";
        // One step past a hit keeps the next search from finding the same run again. The last hit
        // is not moved, because the returned line starts there.
        if (n + 1 < occurrence) ++at;
    }
    return output.substr(at, output.find('\n', at) - at);
}
}  // namespace

TEST(HostGame, TheIwadAndTheEngineAreFoundInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> files;      // under the game directory; "root/..." the system
        std::vector<const char*> programs;   // the same, executable
        std::vector<const char*> environment;  // @D: the game directory
        const char* game;                    // "" where the warning ends the program
        const char* status;                  // row 3 of the status screen, or the warning
        const char* run;                     // the engine's line for Start Single
        const char* warning = nullptr;       // a warning that names the directory (@D), its lines joined
    } cases[] = {
        {"a system IWAD and engine", {"root/usr/share/games/doom/freedoom2.wad"},
         {"root/usr/games/chocolate-doom"}, {}, "DOOM2.EXE",
         "Startfile ................ ...share/games/doom/freedoom2.wad with chocolate-doom",
         "run /usr/games/chocolate-doom -iwad /usr/share/games/doom/freedoom2.wad -savedir @D "
         "@ZOLTCMD.TMP"},
        {"the game directory's IWAD comes first, in any case",
         {"FreeDoom1.WAD", "root/usr/share/games/doom/freedoom2.wad"},
         {"root/usr/games/chocolate-doom"}, {}, "DOOM.EXE", nullptr,
         "run /usr/games/chocolate-doom -iwad @D/FreeDoom1.WAD -savedir @D @ZOLTCMD.TMP"},
        {"DOOMWADDIR before the system's directories",
         {"wads/heretic.wad", "root/usr/share/doom/doom2.wad"},
         {"root/usr/games/chocolate-heretic", "root/usr/games/chocolate-doom"},
         {"DOOMWADDIR=@D/wads"}, "HERETIC.EXE", nullptr,
         "run /usr/games/chocolate-heretic -iwad @D/wads/heretic.wad -savedir @D @ZOLTCMD.TMP"},
        {"each directory of DOOMWADPATH; HEXEN saves in HEXNDATA",
         {"b/hexen.wad", "root/usr/local/share/games/doom/doom.wad"},
         {"root/usr/games/chocolate-hexen"}, {"DOOMWADPATH=@D/a:@D/b"}, "HEXEN.EXE", nullptr,
         "run /usr/games/chocolate-hexen -iwad @D/b/hexen.wad -savedir @D/HEXNDATA @ZOLTCMD.TMP"},
        {"the system's directories in their order",
         {"root/usr/share/doom/doom2.wad", "root/usr/local/share/games/doom/tnt.wad"},
         {"root/usr/games/chocolate-doom"}, {}, "DOOM2.EXE", nullptr,
         "run /usr/games/chocolate-doom -iwad /usr/local/share/games/doom/tnt.wad -savedir @D "
         "@ZOLTCMD.TMP"},
        {"ZOLT_IWAD chooses by hand", {"root/usr/share/games/doom/freedoom2.wad", "my/PLUTONIA.WAD"},
         {"root/usr/games/chocolate-doom"}, {"ZOLT_IWAD=@D/my/PLUTONIA.WAD"}, "DOOM2.EXE",
         nullptr,
         "run /usr/games/chocolate-doom -iwad @D/my/PLUTONIA.WAD -savedir @D @ZOLTCMD.TMP"},
        {"the engines' order, not the directories'", {"doom2.wad"},
         {"bin/prboom-plus", "root/usr/games/crispy-doom"}, {"PATH=@D/bin"}, "DOOM2.EXE",
         nullptr,
         "run /usr/games/crispy-doom -iwad @D/doom2.wad -savedir @D -WARP 1 -SKILL 3 -COOPERATIVE"},
        {"an engine that saves with -save", {"doom2.wad"}, {"bin/prboom-plus"}, {"PATH=@D/bin"},
         "DOOM2.EXE", nullptr, "run @D/bin/prboom-plus -iwad @D/doom2.wad -save @D @ZOLTCMD.TMP"},
        {"ZOLT_ENGINE chooses by hand", {"doom2.wad"},
         {"root/usr/games/chocolate-doom", "root/usr/games/crispy-doom"},
         {"ZOLT_ENGINE=crispy-doom"}, "DOOM2.EXE", nullptr,
         "run /usr/games/crispy-doom -iwad @D/doom2.wad -savedir @D -WARP 1 -SKILL 3 -COOPERATIVE"},
        {"a DOS game comes before every IWAD", {"doom2.wad", "DOOM.EXE"},
         {"root/usr/games/chocolate-doom"}, {}, "DOOM.EXE", "Startfile ................ DOOM.EXE",
         nullptr},
        {"no engine", {"freedoom2.wad"}, {"root/usr/games/chocolate-heretic"}, {}, "",
         "WARNING: No engine plays freedoom2.wad: install chocolate-doom, crispy-doom,"
         "|prboom-plus, dsda-doom or woof!",
         nullptr},
        {"ZOLT_ENGINE not installed", {"freedoom2.wad"}, {"root/usr/games/chocolate-doom"},
         {"ZOLT_ENGINE=woof"}, "", "WARNING: ZOLT_ENGINE names woof, which is not installed!|",
         nullptr},
        {"ZOLT_IWAD not there", {"freedoom2.wad"}, {"root/usr/games/chocolate-doom"},
         {"ZOLT_IWAD=/nowhere/doom2.wad"}, "",
         "WARNING: ZOLT_IWAD names /nowhere/doom2.wad, which is not there!|", nullptr},
        {"ZOLT_IWAD no IWAD ZOLT knows", {"freedoom2.wad", "mine.wad"},
         {"root/usr/games/chocolate-doom"}, {"ZOLT_IWAD=mine.wad"}, "", nullptr, nullptr,
         "WARNING: ZOLT_IWAD names @D/mine.wad, which is no IWAD ZOLT knows!"},
        {"ZOLT_IWAD relative to the game directory", {"my/tnt.wad"},
         {"root/usr/games/chocolate-doom"}, {"ZOLT_IWAD=my/tnt.wad"}, "DOOM2.EXE", nullptr,
         "run /usr/games/chocolate-doom -iwad @D/my/tnt.wad -savedir @D @ZOLTCMD.TMP"},
        {"no IWAD", {"maps.wad"}, {"root/usr/games/chocolate-doom"}, {}, "",
         "WARNING: The EXE file DOOM.EXE, DOOM2.EXE, HERETIC.EXE or HEXEN.EXE wasn't"
         "|found in this directory - this files are needed to start the game!!!",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDirectory dir;
        std::string path = dir.path().string();
        auto expand = [&](std::string text) {
            for (size_t at; (at = text.find("@D")) != std::string::npos;) text.replace(at, 2, path);
            return text;
        };
        for (const char* name : c.files) file(dir.path() / name);
        for (const char* name : c.programs) file(dir.path() / name, true);
        std::string script = "system " + path + "/root\nenv COMSPEC=COMMAND.COM\n";
        for (const char* variable : c.environment) script += "env " + expand(variable) + "\n";
        int code = dir.run(script + "click left 5 24\nkey Esc\n");
        if (*c.game == '\0') {
            EXPECT_EQ(code, 0);
            EXPECT_NE(dir.output().find("tone 500 500"), std::string::npos);
            EXPECT_FALSE(dir.exists("ZOLT.CFG"));
            if (c.warning != nullptr) {
                // Its line break falls at a blank, where the path's length puts it.
                std::string text = row(video, 1) + " " + row(video, 2);
                EXPECT_EQ(text.erase(text.find_last_not_of(' ') + 1), expand(c.warning));
                continue;
            }
            EXPECT_EQ(row(video, 1) + "|" + row(video, 2), c.status);
            continue;
        }
        EXPECT_TRUE(gameExe == c.game);
        const Video* status = dir.screenAt("pause 500");
        ASSERT_NE(status, nullptr);
        if (c.status != nullptr) {
            EXPECT_EQ(row(*status, 3), c.status);
        }
        if (c.run != nullptr) {
            EXPECT_EQ(firstRun(dir.output()), expand(c.run));
        }
    }
}

// An IWAD the user may not read is passed over for the next one. Root reads
// every file, so as root the search runs as another user.
TEST(HostGame, TheSearchSkipsAnIwadThatCannotBeRead) {
    GameDirectory dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    file(dir.path() / "wads/doom2.wad");
    fs::permissions(dir.path() / "wads", fs::perms::owner_all | fs::perms::others_read |
                                             fs::perms::others_exec);
    fs::permissions(dir.path() / "wads/doom2.wad", fs::perms::none);
    file(dir.path() / "root/usr/share/games/doom/freedoom2.wad");
    fs::permissions(dir.path() / "root/usr/share/games/doom/freedoom2.wad",
                    fs::perms::owner_read | fs::perms::others_read);
    PortPlaces places;
    places.gameDirectory = dir.path().string();
    std::string wads = (dir.path() / "wads").string();
    places.variable = [&](const char* name) {
        return std::string(name) == "DOOMWADDIR" ? wads : std::string();
    };
    places.systemRoot = (dir.path() / "root").string();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        PortGame game;
        findPortGame(places, game);
        _exit(game.iwad == places.systemRoot + "/usr/share/games/doom/freedoom2.wad" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A game directory of DOOM 2 with chocolate-doom on the machine and these
// settings; the script's lines come before the click on Start Game.
struct NetworkStart {
    GameDirectory dir{"freedoom2.wad"};
    explicit NetworkStart(const std::vector<std::pair<std::string, std::string>>& values,
                          const std::string& lines = "") {
        file(dir.path() / "root/usr/games/chocolate-doom", true);
        dir.write("ZOLT.CFG", configFile(values));
        dir.run("system " + dir.path().string() + "/root\nenv COMSPEC=COMMAND.COM\n" + lines +
                "click left 5 22\n");
    }
    // The engine's flags between the save directory and the response file,
    // for each run of it.
    std::vector<std::string> flags() const {
        std::string prefix = "run /usr/games/chocolate-doom -iwad " + dir.path().string() +
                             "/freedoom2.wad -savedir " + dir.path().string() + " ";
        std::vector<std::string> runs;
        for (int n = 1; !firstRun(dir.output(), n).empty(); ++n) {
            std::string line = firstRun(dir.output(), n);
            EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
            runs.push_back(line.substr(prefix.size()));
        }
        return runs;
    }
    bool said(const std::string& event) const {
        return dir.output().find(event) != std::string::npos;
    }
};

TEST(HostGame, AnIpxGameJoinsTheServerTheLookFindsElseServes) {
    struct Case {
        const char* name;
        const char* port;
        const char* lan;  // the script's network lan line
        std::vector<std::string> runs;
        const char* event;
        const char* message;  // the start of row 1 afterwards, where one is shown
    } cases[] = {
        {"nobody serves: it serves, on the engine's port", "0", "serve",
         {"-privateserver @ZOLTCMD.TMP"}, "network serving on port 2342", nullptr},
        {"on the port set", "2400", "serve", {"-privateserver @ZOLTCMD.TMP"},
         "network serving on port 2400", nullptr},
        {"a server found is joined where it is", "2400", "call 10.0.0.5:2400",
         {"-connect 10.0.0.5:2400 @ZOLTCMD.TMP"}, "network look on port 2400: call", nullptr},
        {"Esc while looking: nothing starts and nothing is said", "0", "left", {},
         "network look on port 2342: left", nullptr},
        {"no LAN: said in ZOLT's words", "0", "failed", {}, "network look",
         "this machine is on no LAN: no network has a broadcast address - Press <ENTER>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkStart start({{"networkDevice", "IPX Network"}, {"players", "3"}, {"ipxPort", c.port}},
                           std::string("network lan ") + c.lan + "\n");
        EXPECT_EQ(start.flags(), c.runs);
        EXPECT_TRUE(start.said(c.event));
        if (!c.runs.empty()) {
            EXPECT_TRUE(start.said("| -NODES 3"));
        }
        if (c.message != nullptr) {
            EXPECT_EQ(row(video, 1).substr(0, strlen(c.message)), c.message);
        }
    }
}

// The call number holds the other machine's address.
TEST(HostGame, AModemGameIsPlayedOverTheInternet) {
    struct Case {
        const char* name;
        const char* connect;
        const char* number;
        const char* agree;  // the other ZOLT's answer, for Already connected
        std::vector<std::string> runs;
    } cases[] = {
        {"Call joins the game served there", "DIAL", "10.79.1.2", "call",
         {"-connect 10.79.1.2 @ZOLTCMD.TMP"}},
        {"Call to a name and port", "DIAL", "doom.example:2400", "call",
         {"-connect doom.example:2400 @ZOLTCMD.TMP"}},
        {"Wait for call serves a game for two", "ANSWER", "", "call",
         {"-privateserver -nodes 2 @ZOLTCMD.TMP"}},
        {"Wait for call serves on the port the number names", "ANSWER", "friend.net:2400", "call",
         {"-privateserver -nodes 2 -port 2400 @ZOLTCMD.TMP"}},
        {"Already connected, this side serves", "", "10.79.2.2", "serve",
         {"-privateserver -nodes 2 @ZOLTCMD.TMP"}},
        {"Already connected, this side calls", "", "10.79.1.2:2400", "call",
         {"-connect 10.79.1.2:2400 @ZOLTCMD.TMP"}},
        {"Already connected, left with Esc while waiting", "", "10.79.1.2", "left", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkStart start({{"networkDevice", "Modem"}, {"modemConnect", c.connect},
                            {"callNumber", c.number}},
                           std::string("network agree ") + c.agree + "\n");
        EXPECT_EQ(start.flags(), c.runs);
        EXPECT_EQ(start.said("network agree"), *c.connect == '\0');
        if (c.runs.empty()) {
            EXPECT_NE(row(video, 1).find("QUONDRIX"), std::string::npos) << row(video, 1);
        }
    }
}

// Nothing that is not a host name or an IPv4 address with its port reaches
// the engine, where it could become an option of its own.
TEST(HostGame, ABadAddressIsRefusedBeforeAnythingStarts) {
    struct Case {
        const char* connect;
        const char* number;
        const char* message;
    } cases[] = {
        {"DIAL", "", "the call number is empty: it holds the other machine's address"},
        {"", "", "the call number is empty: it holds the other machine's address"},
        {"DIAL", "-iwad", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "-connect:2342", "the call number must be a host name or an IPv4 address"},
        {"", "a b", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "host\x01name", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "1.2.3.256", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "10.1", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "a..b", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "host-", "the call number must be a host name or an IPv4 address"},
        {"ANSWER", ":2400", "the call number must be a host name or an IPv4 address"},
        {"DIAL", "10.0.0.1:0", "the port after \":\" in the call number must be 1 to 65535"},
        {"DIAL", "10.0.0.1:65536", "the port after \":\" in the call number must be 1 to 65535"},
        {"DIAL", "10.0.0.1:-1", "the port after \":\" in the call number must be 1 to 65535"},
        {"", "10.0.0.1:", "the port after \":\" in the call number must be 1 to 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.connect) + " " + c.number);
        NetworkStart start({{"networkDevice", "Modem"}, {"modemConnect", c.connect},
                            {"callNumber", c.number}},
                           "network agree serve\n");
        EXPECT_TRUE(start.flags().empty());
        EXPECT_FALSE(start.said("network agree"));
        std::string shown = row(video, 1) + " " + row(video, 2);
        EXPECT_EQ(shown.substr(0, strlen(c.message)), c.message);
    }
}

TEST(HostGame, WhatTheEngineCannotPlayIsNamedOnTheScreen) {
    struct Case {
        const char* device;
        const char* engine;
        const char* engineExit;
        int column, row;  // Start Game or Start Single
        const char* message;
    } cases[] = {
        {"Serial", "chocolate-doom", "0", 5, 22,
         "The engines play no serial game; choose Modem to play over the internet! - Press"},
        {"IPX Network", "dsda-doom", "0", 5, 22,
         "This engine plays no network game; chocolate-doom, crispy-doom and woof do! - Pr"},
        {"Modem", "chocolate-doom", "1", 5, 24,
         "DOOM2.EXE - /usr/games/chocolate-doom: exit code 1 - Press <ENTER> to return to"},
        {"Modem", "chocolate-doom", "1", 5, 22,
         "/usr/games/chocolate-doom: exit code 1 - Press <ENTER> to return to main menue.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        GameDirectory dir({"doom2.wad"});
        file(dir.path() / "root/usr/games" / c.engine, true);
        dir.write("ZOLT.CFG", configFile({{"networkDevice", c.device}, {"callNumber", "10.0.0.1"},
                                          {"modemConnect", "DIAL"}}));
        std::string script = "system " + dir.path().string() + "/root\nenv COMSPEC=COMMAND.COM\n" +
                             "program " + c.engine + " exit " + c.engineExit + "\nclick left " +
                             std::to_string(c.column) + " " + std::to_string(c.row) + "\n";
        EXPECT_EQ(dir.run(script), 124);
        EXPECT_EQ(row(video, 1), c.message);
    }
}

// Each engine is given the response file's parameters where it reads them:
// the chocolate engines after their own arguments, woof before them (it drops
// what comes before the file), crispy-doom and dsda-doom on the command line
// without what stops or crashes them, dsda-doom's recording with the IWAD's
// compatibility level. A quoted path (it holds a blank) loses its quotes.
TEST(HostGame, EachEngineGetsTheParametersInTheFormItReads) {
    struct Case {
        const char* engine;
        const char* iwad;
        const char* run;  // @D: the game directory
    } cases[] = {
        {"chocolate-doom", "freedoom2.wad",
         "run /usr/games/chocolate-doom -iwad @D/freedoom2.wad -savedir @D @ZOLTCMD.TMP"},
        {"woof", "freedoom2.wad", "run /usr/games/woof @ZOLTCMD.TMP -iwad @D/freedoom2.wad -save @D"},
        {"crispy-doom", "freedoom1.wad",
         "run /usr/games/crispy-doom -iwad @D/freedoom1.wad -savedir @D -WARP 2 3 -SKILL 4 "
         "-COOPERATIVE -LOADGAME 2 -FAST -RECORD Demo1 -file @D/my.wad -FILE @D/my maps/x.wad"},
        {"dsda-doom", "freedoom1.wad",
         "run /usr/games/dsda-doom -iwad @D/freedoom1.wad -data @D -WARP 2 3 -SKILL 4 -FAST "
         "-RECORD Demo1 -file @D/my.wad -FILE @D/my maps/x.wad -complevel 3"},
        {"dsda-doom", "freedoom2.wad",
         "run /usr/games/dsda-doom -iwad @D/freedoom2.wad -data @D -WARP 1 -SKILL 4 -FAST "
         "-RECORD Demo1 -file @D/my.wad -FILE @D/my maps/x.wad -complevel 2"},
        {"dsda-hexen", "hexen.wad",
         "run /usr/games/dsda-hexen -iwad @D/hexen.wad -data @D -WARP 1 -SKILL 4 -CLASS 0 -FAST "
         "-RECORD Demo1 -file @D/my.wad -FILE @D/my maps/x.wad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.engine) + " " + c.iwad);
        GameDirectory dir({c.iwad});
        std::string path = dir.path().string();
        file(dir.path() / "root/usr/games" / c.engine, true);
        dir.write("ZOLT.CFG", configFile({{"episode", "2"},
                                          {"mission", "3"},
                                          {"skill", "4"},
                                          {"fast", "-FAST"},
                                          {"loadGame", "-LOADGAME"},
                                          {"savegameNumber", "2"},
                                          {"recordFlag", "\xFB" "Demo1"},
                                          {"maxDemoFlag", "\xFB" "0"},
                                          {"paramsEnabled", "YES"},
                                          {"param1", "\xFB" "-file " + path + "/my.wad"},
                                          {"pwadsEnabled", "YES"},
                                          {"pwad1", path + "/my maps/x.wad"}}));
        dir.run("names unix\nsystem " + path +
                "/root\nenv COMSPEC=COMMAND.COM\nclick left 5 24\nkey Esc\n");
        std::string run = c.run;
        for (size_t at; (at = run.find("@D")) != std::string::npos;) run.replace(at, 2, path);
        EXPECT_EQ(firstRun(dir.output()), run);
    }
}

namespace {
// A woof savegame's first bytes: the description, its version text, then
// version, skill, episode and map from byte 40.
std::string woofSave(const std::string& text, int episode, int map) {
    std::string bytes = text;
    bytes.resize(24, '\0');
    bytes += std::string("Woof 6.0.0").append(6, '\0');
    bytes += std::string{'\xDD', '\0', '\1', static_cast<char>(episode), static_cast<char>(map)};
    return bytes + std::string(20, '\0');
}

// A dsda-doom savegame: the description, a version and a checksum, the
// WADs' paths up to a 0 byte, then compatibility level, skill, episode, map.
std::string dsdaSave(const std::string& text, const std::string& wads, int episode, int map) {
    std::string bytes = text;
    bytes.resize(24, '\0');
    bytes += std::string("\1\0\0\0", 4) + std::string("\x86\0\xCD\0\xE8\x34\0\x8C", 8) + wads;
    if (episode < 0) return bytes;
    bytes += std::string{'\0', '\x15', '\1', static_cast<char>(episode), static_cast<char>(map)};
    return bytes + std::string(40, '\0');
}
}  // namespace

// woof and dsda-doom name and lay out their saves their own way; the
// savegame screen reads them where the engine plays, and -LOADGAME loads them.
TEST(HostGame, TheSavegameScreenShowsTheEnginesOwnSaves) {
    std::string longList;
    for (int n = 0; n < 40; ++n) longList += "/usr/share/games/doom/pwad" + std::to_string(n) + ".wad\n";
    struct Case {
        const char* engine;
        const char* iwad;
        const char* file;
        std::string bytes;
        const char* row;  // row 10 + slot of the screen, from column 23
        int slot;
    } cases[] = {
        {"woof", "freedoom1.wad", "woofsav0.dsg", woofSave("E2M3 hangar", 2, 3),
         "#0  \xE2\x94\x82 E2M3 hangar             \xE2\x94\x82  E2M3", 0},
        {"woof", "freedoom2.wad", "woofsav2.dsg", woofSave("MAP07 (FREEDOOM2)", 1, 7),
         "#2  \xE2\x94\x82 MAP07 (FREEDOOM2)       \xE2\x94\x82  MAP 7", 2},
        {"dsda-doom", "freedoom2.wad", "dsda_doom_data/freedoom2/dsda-doom-savegame1.dsg",
         dsdaSave("mine", "/usr/share/games/doom/freedoom2.wad\n", 1, 12),
         "#1  \xE2\x94\x82 mine                    \xE2\x94\x82  MAP 12", 1},
        {"dsda-doom", "FreeDoom1.WAD", "dsda_doom_data/freedoom1/dsda-doom-savegame4.dsg",
         dsdaSave("long list", longList, 4, 2),
         "#4  \xE2\x94\x82 long list               \xE2\x94\x82  E4M2", 4},
        {"dsda-doom", "freedoom2.wad", "dsda_doom_data/freedoom2/dsda-doom-savegame3.dsg",
         dsdaSave("cut short", "/usr/share/games/doom/freedoom2.wad", -1, 0),
         "#3  \xE2\x94\x82 <unreadable>            \xE2\x94\x82  -----", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.engine) + " " + c.file);
        GameDirectory dir({c.iwad});
        std::string path = dir.path().string();
        file(dir.path() / "root/usr/games" / c.engine, true);
        fs::create_directories((dir.path() / c.file).parent_path());
        writeFileBytes(dir.path() / c.file, c.bytes);
        dir.run("system " + path + "/root\nenv COMSPEC=COMMAND.COM\nclick right 50 15\n");
        std::string shown = screenText(video, 23, 10 + c.slot, 40);
        EXPECT_EQ(shown.erase(shown.find_last_not_of(' ') + 1), c.row);
    }
}

// Where files have Unix names, a demo is recorded and played by the name as
// typed (the engines look for it by that name), and the PWAD screen offers
// patches, which reach the engine with -DEH, but not the IWAD it plays.
TEST(HostGame, DemoAndPatchNamesReachTheEngineAsTheyAre) {
    GameDirectory dir({"freedoom2.wad"});
    std::string path = dir.path().string();
    file(dir.path() / "root/usr/games/chocolate-doom", true);
    for (const char* name : {"other.wad", "beta.BEX", "patch.deh", "readme.txt"}) dir.write(name, "");
    dir.write("ZOLT.CFG", configFile({{"pwadsEnabled", "YES"}, {"miscPage", "2"}}));
    std::string script = "names unix\nsystem " + path + "/root\nenv COMSPEC=COMMAND.COM\n";
    ASSERT_EQ(dir.run(script + "click left 25 22\n"), 124);
    std::vector<std::string> files;
    for (int row = 7; row <= 11; ++row) {
        std::string name = screenText(video, 14, row, 12);
        files.push_back(name.erase(name.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(files, (std::vector<std::string>{"..", "root", "beta.BEX", "other.wad", "patch.deh"}));

    dir.run(script + "click left 25 22\nclick left 20 9\nclick left 20 10\nclick left 50 21\n" +
            "click left 44 15\ntype KbDemo\nkey Enter\nclick left 5 24\nkey Esc\n");
    const std::string& output = dir.output();
    EXPECT_NE(output.find("| -RECORD KbDemo\n"), std::string::npos) << output;
    EXPECT_NE(output.find("| -FILE " + path + "/other.wad \n| -DEH " + path + "/beta.BEX \n"),
              std::string::npos)
        << output;
}

// Without ZOLT_ENGINE the engine is the one chosen on the main screen for
// the game directory, else the system's alternative for the game where it
// leads to an engine of the list, else the first of the list. A click on the
// engine's name under the title bar goes on to the next installed one and
// keeps it.
TEST(HostGame, TheEngineIsChosenOnTheScreenElseByTheSystem) {
    struct Case {
        const char* name;
        std::vector<const char*> engines;  // installed in root/usr/games
        const char* alternative;           // where root/usr/games/doom leads; null: no link
        const char* kept;                  // ZOLTPORT.CFG's line; null: no file
        const char* clicks;                // on the engine's name
        const char* shown;                 // row 2
        const char* keptAfter;             // ZOLTPORT.CFG afterwards; null: no file
    } cases[] = {
        {"the first of the list", {"woof", "crispy-doom"}, nullptr, nullptr, "",
         "  Engine: crispy-doom", nullptr},
        {"the system's alternative", {"chocolate-doom", "dsda-doom"}, "dsda-doom", nullptr, "",
         "  Engine: dsda-doom", nullptr},
        {"an alternative of no engine of the list", {"chocolate-doom", "boom"}, "boom", nullptr, "",
         "  Engine: chocolate-doom", nullptr},
        {"the directory's choice before the alternative", {"chocolate-doom", "dsda-doom", "woof"},
         "dsda-doom", "woof\r\n", "", "  Engine: woof", "woof\r\n"},
        {"a choice no longer installed", {"chocolate-doom", "crispy-doom"}, nullptr, "woof\r\n", "",
         "  Engine: chocolate-doom", "woof\r\n"},
        {"a click takes the next one and keeps it", {"chocolate-doom", "crispy-doom", "woof"},
         nullptr, nullptr, "click left 12 2\nclick left 5 24\n", "  Engine: crispy-doom",
         "crispy-doom\r\n"},
        {"after the last comes the first", {"chocolate-doom", "crispy-doom", "woof"}, nullptr,
         "woof\r\n", "click left 3 2\n", "  Engine: chocolate-doom", "chocolate-doom\r\n"},
        {"a click beside the name does nothing", {"chocolate-doom", "crispy-doom"}, nullptr, nullptr,
         "click left 30 2\n", "  Engine: chocolate-doom", nullptr},
        {"one engine only: the click is refused", {"chocolate-doom"}, nullptr, nullptr,
         "click left 12 2\n", "  Engine: chocolate-doom", nullptr},
        {"a link under the file's name is replaced, not followed", {"chocolate-doom", "woof"},
         nullptr, "link", "click left 12 2\n", "  Engine: woof", "woof\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDirectory dir({"freedoom2.wad"});
        std::string path = dir.path().string();
        for (const char* engine : c.engines) file(dir.path() / "root/usr/games" / engine, true);
        if (c.alternative != nullptr)
            fs::create_symlink(dir.path() / "root/usr/games" / c.alternative, dir.path() / "root/usr/games/doom");
        bool link = c.kept != nullptr && std::string(c.kept) == "link";
        if (link) {
            dir.write("elsewhere", "x");
            fs::create_symlink(dir.path() / "elsewhere", dir.path() / "ZOLTPORT.CFG");
        } else if (c.kept != nullptr) {
            dir.write("ZOLTPORT.CFG", c.kept);
        }
        dir.run("system " + path + "/root\nenv COMSPEC=COMMAND.COM\n" + c.clicks);
        EXPECT_EQ(row(video, 2), c.shown);
        if (c.keptAfter == nullptr) {
            EXPECT_FALSE(dir.exists("ZOLTPORT.CFG"));
        } else {
            EXPECT_EQ(dir.read("ZOLTPORT.CFG"), c.keptAfter);
        }
        if (link) {
            EXPECT_EQ(dir.read("elsewhere"), "x");
            EXPECT_FALSE(fs::is_symlink(dir.path() / "ZOLTPORT.CFG"));
        }
        std::string run = firstRun(dir.output());
        if (!run.empty()) {
            EXPECT_EQ(run.find("run /usr/games/" + std::string(c.shown + 10) + " "), 0u);
        }
        bool refused = dir.output().find("tone 100 10") != std::string::npos;
        EXPECT_EQ(refused, std::string(c.name).find("refused") != std::string::npos);
    }
}

// The chocolate engines end a recorded demo, a timed demo and an error all
// with exit code 255: only an error is a failure, named by its last words
// and not by the notices written after them.
TEST(HostGame, AnEnginesEndIsAFailureOnlyWhereItsWordsSaySo) {
    // Exit code 0 is a success and 1 a failure even without a word of output. For 255 the words
    // decide: "recorded" and "timed" lines are good ends, the W_InitFiles line is an error.
    struct Case {
        int exitCode;
        const char* errorOutput;
        bool failed;
        const char* words;
    } cases[] = {
        {0, "", false, ""},
        {255, "Demo DEMO1.lmp recorded\n", false, "Demo DEMO1.lmp recorded"},
        {255, "Demo DEMO1.lmp recorded\r\nSV: Shutting down server...\n\n", false,
         "Demo DEMO1.lmp recorded"},
        {255, "timed 1234 gametics in 56 realtics\n", false, "timed 1234 gametics in 56 realtics"},
        {255, "W_InitFiles: no files found\nSV: Shutting down server...\n", true,
         "W_InitFiles: no files found"},
        {1, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorOutput);
        EXPECT_EQ(engineFailed(c.exitCode, c.errorOutput), c.failed);
        // In the third case the empty line at the end and the "SV:" notice are passed over, and
        // the carriage return is cut off, which leaves "Demo DEMO1.lmp recorded".
        EXPECT_EQ(lastWords(c.errorOutput), c.words);
    }
}
