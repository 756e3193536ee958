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
    fs::create_directories(path.parent_path());
    writeFileBytes(path, program ? "#!/bin/sh\n" : "IWAD");
    if (program) chmod(path.c_str(), 0755);
}

std::string row(const Video& screen, int number) {
    std::string text = screenText(screen, 1, number, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The line of the first run of a program other than the interpreter.
std::string firstRun(const std::string& output, int occurrence = 1) {
    size_t at = 0;
    for (int n = 0; n < occurrence; ++n) {
        at = output.find("run /", at);
        if (at == std::string::npos) return "";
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
         {"root/usr/games/crispy-hexen"}, {"DOOMWADPATH=@D/a:@D/b"}, "HEXEN.EXE", nullptr,
         "run /usr/games/crispy-hexen -iwad @D/b/hexen.wad -savedir @D/HEXNDATA @ZOLTCMD.TMP"},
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
         nullptr, "run /usr/games/crispy-doom -iwad @D/doom2.wad -savedir @D @ZOLTCMD.TMP"},
        {"an engine that saves with -save", {"doom2.wad"}, {"bin/prboom-plus"}, {"PATH=@D/bin"},
         "DOOM2.EXE", nullptr, "run @D/bin/prboom-plus -iwad @D/doom2.wad -save @D @ZOLTCMD.TMP"},
        {"ZOLT_ENGINE chooses by hand", {"doom2.wad"},
         {"root/usr/games/chocolate-doom", "root/usr/games/crispy-doom"},
         {"ZOLT_ENGINE=crispy-doom"}, "DOOM2.EXE", nullptr,
         "run /usr/games/crispy-doom -iwad @D/doom2.wad -savedir @D @ZOLTCMD.TMP"},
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
        {"IPX Network", "woof", "0", 5, 22,
         "This engine plays no network game; chocolate-doom and crispy-doom do! - Press <E"},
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

// The chocolate engines end a recorded demo, a timed demo and an error all
// with exit code 255: only an error is a failure, named by its last words
// and not by the notices written after them.
TEST(HostGame, AnEnginesEndIsAFailureOnlyWhereItsWordsSaySo) {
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
        EXPECT_EQ(lastWords(c.errorOutput), c.words);
    }
}
