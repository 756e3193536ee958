// The five buttons that hand the machine to another program, driven as the
// user drives them: what runs, in which order, with which response file, and
// the main screen afterwards.
#include "platform/sim/machine.h"
#include "settings/config.h"
#include "tests/helpers/screencheck.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zolt;

namespace {
using Events = std::vector<std::string>;

// The clicks are given as column and row, counted from 1. Each piece of script ends with a line
// break, so that the tests can join the pieces with a plain +.
const std::string startGame = "click left 5 22\n";
const std::string startSingle = "click left 5 24\n";
const std::string dosShellButton = "click left 40 22\n";
const std::string modemButton = "click left 55 22\n";
const std::string setupButton = "click left 70 24\n";
// COMSPEC tells the program where its interpreter is. A test that leaves this line out gets no DEL
// of the response file and no headset driver, as both go through the interpreter.
const std::string interpreter = "env COMSPEC=COMMAND.COM\n";

// The event lines after the main screen has faded in; the 25 pauses of the
// slide-out read as one "slide-out".
Events launchEvents(const std::string& output) {
    Events result;
    std::istringstream lines(output);
    std::string line;
    bool shown = false;
    while (std::getline(lines, line)) {
        if (line == "screen") {
            // A screen dump is 25 rows of characters followed by 25 rows of attributes. They are
            // skipped as a block, so that no row can be taken for an event.
            for (int i = 0; i < 50; ++i) std::getline(lines, line);
            continue;
        }
        // The line is stored before the flag is set, so the first "fade in" is left out but a
        // later one is kept: the end of a run after Esc reads "fade out", "fade in", "exit 0".
        if (shown) result.push_back(line);
        if (line == "fade in") shown = true;
    }
    // A window of 25 lines moves over the events. Where all 25 are "pause 20", the last 24 are
    // erased and the first is renamed. A slide-out of 24 pauses would stay as it is, and one of 26
    // would leave a "pause 20" behind, so a wrong length fails the comparison.
    for (size_t i = 0; i + 25 <= result.size(); ++i) {
        if (std::count(result.begin() + i, result.begin() + i + 25, "pause 20") != 25) continue;
        result.erase(result.begin() + i + 1, result.begin() + i + 25);
        result[i] = "slide-out";
    }
    return result;
}

// A game directory with the game, the interpreter and a ZOLT.CFG.
struct Machine : GameDirectory {
    Machine(std::initializer_list<const char*> files, const ConfigValues& config)
        : GameDirectory(files) {
        // An empty list writes no file at all, so the program starts with its defaults, as on its
        // first run.
        if (!config.empty()) write("ZOLT.CFG", configFile(config));
    }
};

// The main screen as it stands before any click, for the same files.
Video mainScreen(std::initializer_list<const char*> files, const ConfigValues& config) {
    // The screen is returned as a copy, because `video` is shared by all runs and the next one
    // draws over it. So the tests take this picture before they run the machine under test.
    Machine dir(files, config);
    dir.run("wait 10\n");
    return video;
}

// After a run whose script ended with the program on its main screen.
void expectMainScreenBack(const GameDirectory& dir, const Video& before) {
    // Compares characters and colours of every cell in one go. `video` still holds the last run's
    // screen, so no other run may come between the run under test and this call.
    EXPECT_EQ(std::memcmp(video.cells, before.cells, sizeof video.cells), 0)
        << "the main screen is not back as it was";
    EXPECT_EQ(video.cursorShape, cursorHidden);
    EXPECT_EQ(dir.pointerHideLevelAt("running"), 0) << "the pointer is shown";
}

// What follows the first byte of vfxFlag is handed to the headset driver: here "-X 1" gives
// "VRMOUSE.COM -X 1". The configurations without a vfxFlag run no headset driver.
const ConfigValues ipxWithHeadset = {
    {"networkDevice", "IPX Network"}, {"players", "3"}, {"ipxPort", "7"},
    {"vfxFlag", "\xFB" "-X 1"},
};
}  // namespace

TEST(Launch, NetworkStartRunsTheDriverBetweenTheHeadsetDriverRuns) {
    std::initializer_list<const char*> files = {"DOOM2.EXE", "IPXSETUP.EXE", "COMMAND.COM",
                                                "VRMOUSE.COM"};
    Video before = mainScreen(files, ipxWithHeadset);
    Machine dir(files, ipxWithHeadset);
    EXPECT_EQ(dir.run(interpreter + startGame), 124);
    const Events file = {"| -WARP 1", "| -SKILL 3", "| -COOPERATIVE", "| -NODES 3", "| -PORT 7"};
    Events expected = {"slide-out", "run COMMAND.COM /C VRMOUSE.COM -X 1"};
    expected.insert(expected.end(), file.begin(), file.end());
    expected.push_back("run IPXSETUP.EXE @ZOLTCMD.TMP");
    expected.insert(expected.end(), file.begin(), file.end());
    expected.push_back("run COMMAND.COM /C VRMOUSE.COM -F");
    expected.insert(expected.end(), file.begin(), file.end());
    expected.insert(expected.end(), {"run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000", "running"});
    EXPECT_EQ(launchEvents(dir.output()), expected);
    EXPECT_FALSE(dir.exists("ZOLTCMD.TMP"));
    expectMainScreenBack(dir, before);

    // While the driver runs the screen is black and the pointer hidden.
    const Video* during = dir.screenAt("run IPXSETUP.EXE @ZOLTCMD.TMP");
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(screenText(*during, 1, 1, 80) + screenText(*during, 1, 25, 80), std::string(160, ' '));
    EXPECT_EQ(during->cells[12][40].attribute, colors(7, 0));
    EXPECT_EQ(dir.pointerHideLevelAt("run IPXSETUP.EXE @ZOLTCMD.TMP"), 1);
}

TEST(Launch, EachStartRunsItsProgramWithTheResponseFile) {
    struct Case {
        const char* name;
        const char* game;
        ConfigValues config;
        std::string click;
        Events expected;
    };
    // DOOM and HERETIC have episodes and get "-WARP 1 1", DOOM2 gets the map alone, "-WARP 1".
    // With no number to dial, the line is still written and ends in a blank: "-DIAL ". The last
    // case keeps the modem settings of the second, to show that Start Single leaves them and the
    // tone out.
    const Case cases[] = {
        {"serial cable: SERSETUP.EXE", "DOOM.EXE", {{"networkDevice", "Serial"}, {"comPort", "3"}},
         startGame,
         {"slide-out", "run SERSETUP.EXE @ZOLTCMD.TMP", "| -WARP 1 1", "| -SKILL 3",
          "| -COOPERATIVE", "| -COM3", "run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000",
          "running"}},
        {"modem dialling with no number: the warning tone first", "DOOM2.EXE",
         {{"networkDevice", "Modem"}, {"modemConnect", "DIAL"}}, startGame,
         {"tone 1000 1000", "slide-out", "run SERSETUP.EXE @ZOLTCMD.TMP", "| -WARP 1",
          "| -SKILL 3", "| -COOPERATIVE", "| -COM1", "| -DIAL ",
          "run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000", "running"}},
        {"single start: the game itself, no network line, no tone", "HERETIC.EXE",
         {{"networkDevice", "Modem"}, {"modemConnect", "DIAL"}, {"skill", "5"}}, startSingle,
         {"slide-out", "run HERETIC.EXE @ZOLTCMD.TMP", "| -WARP 1 1", "| -SKILL 5",
          "| -COOPERATIVE", "run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000", "running"}},
    };
    for (const Case& c : cases) {
        // SERSETUP.EXE is there in the single start too, so that its absence from the events comes
        // from the button and not from a missing file.
        Machine dir({c.game, "SERSETUP.EXE", "COMMAND.COM"}, c.config);
        EXPECT_EQ(dir.run(interpreter + c.click), 124) << c.name;
        EXPECT_EQ(launchEvents(dir.output()), c.expected) << c.name;
        EXPECT_FALSE(dir.exists("ZOLTCMD.TMP")) << c.name;
    }
}

TEST(Launch, AMissingDriverIsReportedAndTheKeyReachesTheMainLoop) {
    const ConfigValues headset = {{"networkDevice", "IPX Network"}, {"vfxFlag", "\xFB"}};
    Video before = mainScreen({"DOOM.EXE", "COMMAND.COM", "VRMOUSE.COM"}, headset);
    Machine dir({"DOOM.EXE", "COMMAND.COM", "VRMOUSE.COM"}, headset);
    EXPECT_EQ(dir.run(interpreter + startGame + "type x\n"), 124);
    Events events = launchEvents(dir.output());
    std::erase_if(events, [](const std::string& line) { return line[0] == '|'; });
    EXPECT_EQ(events, (Events{"slide-out", "run COMMAND.COM /C VRMOUSE.COM ",
                              "run IPXSETUP.EXE @ZOLTCMD.TMP", "run COMMAND.COM /C VRMOUSE.COM -F",
                              "run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000", "running"}))
        << "a blank after VRMOUSE.COM";
    const Video* message = dir.screenAt("run COMMAND.COM /C VRMOUSE.COM -F");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(screenText(*message, 1, 1, 66),
              "IPXSETUP.EXE not found! - Press <ENTER> to return to main menue...");
    EXPECT_EQ(message->cells[0][0].attribute, colors(7, 0));
    EXPECT_EQ(message->cursorRow, 1) << "a line break after the message";
    expectMainScreenBack(dir, before);

    // Any key continues, and stays for the main loop: Esc ends the program.
    Machine esc({"DOOM.EXE", "COMMAND.COM", "VRMOUSE.COM"}, headset);
    EXPECT_EQ(esc.run(interpreter + startGame + "key Esc\n"), 0);
    events = launchEvents(esc.output());
    EXPECT_EQ(Events(events.end() - 4, events.end()),
              (Events{"pause 1000", "fade out", "fade in", "exit 0"}));
    EXPECT_FALSE(esc.exists("ZOLTCMD.TMP"));
}

TEST(Launch, AProgramThatIsThereButDoesNotStartIsReportedLikeAMissingOne) {
    for (auto [error, words] : {std::pair{5, "DOOM.EXE is not executable!"},
                                {8, "DOOM.EXE does not fit in memory!"},
                                {11, "DOOM.EXE is not a program!"},
                                {31, "DOOM.EXE could not start (error 31)!"}}) {
        Machine dir({"DOOM.EXE", "COMMAND.COM"}, {});
        std::string failing = "program doom.exe error " + std::to_string(error) + "\n";
        EXPECT_EQ(dir.run(interpreter + failing + startSingle + "key Esc\n"), 0) << error;
        const Video* message = dir.screenAt("run COMMAND.COM /C DEL ZOLTCMD.TMP");
        ASSERT_NE(message, nullptr);
        std::string expected = std::string(words) + " - Press <ENTER> to return to main menue...";
        EXPECT_EQ(screenText(*message, 1, 1, 80).substr(0, expected.size()), expected);
    }
}

// The program's last screen stays, with ZOLT's line below it, until a key;
// an exit code of 0 returns at once, as does a program that is not there
// being asked for none.
TEST(Launch, AProgramThatEndsWithAnExitCodeOtherThan0LeavesItsLastScreenUntilAKey) {
    const std::string expected = "DOOM.EXE ended with exit code 255! - Press <ENTER> to return to main menue...";
    Machine dir({"DOOM.EXE", "COMMAND.COM"}, {});
    EXPECT_EQ(dir.run(interpreter + "program DOOM.EXE exit 255\n" + startSingle + "key Esc\n"), 0);
    const Video* message = dir.screenAt("run COMMAND.COM /C DEL ZOLTCMD.TMP");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(screenText(*message, 1, 1, 80) + screenText(*message, 1, 2, 80),
              expected + std::string(160 - expected.size(), ' '));
    EXPECT_EQ(message->cells[0][0].attribute, colors(7, 0));
    Events events = launchEvents(dir.output());
    EXPECT_EQ(Events(events.end() - 4, events.end()),
              (Events{"pause 1000", "fade out", "fade in", "exit 0"}))
        << "the key reaches the main loop";
    Machine normal({"DOOM.EXE", "COMMAND.COM"}, {});
    EXPECT_EQ(normal.run(interpreter + "program DOOM.EXE exit 0\n" + startSingle), 124);
    EXPECT_EQ(launchEvents(normal.output()).back(), "running");
    EXPECT_EQ(screenText(1, 1, 80), screenText(mainScreen({"DOOM.EXE"}, {}), 1, 1, 80));
}

// The interpreter passes on no exit code, and says of a command it cannot
// find what it says, then goes on: ZOLT looks for the program as the
// interpreter does, and says so too where it is in no place the interpreter
// looks.
TEST(Launch, AProgramOfTheInterpreterThatIsNotThereIsNamedUntilAKey) {
    struct Case {
        const char* name;
        const char* file;  // besides the game and the interpreter
        std::string script;
        const char* missing;  // nullptr: no message
    };
    const Case cases[] = {
        {"MODEM.CFG without EDIT", nullptr, interpreter + modemButton, "EDIT"},
        {"ID Setup without SETUP.EXE", nullptr, interpreter + setupButton, "SETUP.EXE"},
        {"EDIT as EDIT.BAT", "EDIT.BAT", interpreter + modemButton, nullptr},
        {"EDIT in a directory of PATH", "DOS/EDIT.COM",
         interpreter + "env PATH=C:\\NONE;DOS\n" + modemButton, nullptr},
        {"no interpreter: nothing ran, nothing is said", nullptr, modemButton, nullptr},
    };
    for (const Case& c : cases) {
        Machine dir({"HEXEN.EXE", "COMMAND.COM"}, {});
        if (c.file != nullptr) {
            std::filesystem::create_directories((dir.path() / c.file).parent_path());
            dir.write(c.file, "");
        }
        EXPECT_EQ(dir.run(c.script + "wait 10\n"), 124) << c.name;
        std::string shown;
        for (int row = 1; row <= 25; ++row) shown += screenText(1, row, 80);
        if (c.missing == nullptr) {
            EXPECT_EQ(screenText(1, 1, 80), screenText(mainScreen({"HEXEN.EXE"}, {}), 1, 1, 80)) << c.name;
        } else {
            // Where the interpreter's cursor stands, on the blank screen.
            std::string words = std::string(c.missing) + " not found! - Press <ENTER> to return to main menue...";
            EXPECT_NE(shown.find(words), std::string::npos) << c.name;
            EXPECT_EQ(shown.find_first_not_of(' '), shown.find(words)) << c.name << ": nothing else";
        }
    }
}

TEST(Launch, AResponseFileThatCannotBeWrittenWholeStartsNothing) {
    for (bool full : {false, true}) {
        Video before = mainScreen({"DOOM2.EXE"}, {});
        Machine dir({"DOOM2.EXE", "COMMAND.COM"}, {});
        // A directory in its place cannot be created; a full disk takes no line.
        if (!full) std::filesystem::create_directory(dir.path() / "ZOLTCMD.TMP");
        {
            // The full disk lasts until the end of this block. It begins after the machine's files
            // are made and is over before the checks, so that only the program's own run meets it.
            std::optional<DiskFull> diskFull;
            if (full) diskFull.emplace();
            EXPECT_EQ(dir.run(interpreter + startSingle + "type x\n"), 124);
        }
        // There is no "run DOOM2.EXE": a game started with part of its response file would play
        // with the wrong options. The DEL still runs, to clear away what may have been written.
        EXPECT_EQ(launchEvents(dir.output()),
                  (Events{"slide-out", "run COMMAND.COM /C DEL ZOLTCMD.TMP", "pause 1000",
                          "running"}))
            << full;
        const Video* message = dir.screenAt("run COMMAND.COM /C DEL ZOLTCMD.TMP");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(screenText(*message, 1, 1, 76),
                  "ZOLTCMD.TMP could not be written! - Press <ENTER> to return to main menue...");
        expectMainScreenBack(dir, before);
        EXPECT_EQ(std::filesystem::is_symlink(dir.path() / "ZOLTCMD.TMP"), false) << "deleted";
    }
}

TEST(Launch, WithoutAnInterpreterAnEmptyResponseFileStaysBehind) {
    Machine dir({"DOOM.EXE"}, {{"vfxFlag", "\xFB" "X"}});
    EXPECT_EQ(dir.run(startSingle), 124);
    // The headset flag is set, yet no VRMOUSE.COM is run, because there is no interpreter to run
    // it.
    EXPECT_EQ(launchEvents(dir.output()),
              (Events{"slide-out", "run DOOM.EXE @ZOLTCMD.TMP", "| -WARP 1 1", "| -SKILL 3",
                      "| -COOPERATIVE", "pause 1000", "running"}));
    EXPECT_TRUE(dir.exists("ZOLTCMD.TMP"));
    // The game was given the full file, as its listing shows. Without an interpreter to delete it,
    // the file is emptied afterwards, so no old options are left in it.
    EXPECT_EQ(dir.read("ZOLTCMD.TMP"), "");
}

TEST(Launch, HeadsetParametersFromAHandEditedFileCannotRedirectTheInterpreter) {
    // The literal is in two parts because A is a hexadecimal digit and would otherwise be read as
    // part of the escape before it.
    Machine dir({"DOOM.EXE", "COMMAND.COM"}, {{"vfxFlag", "\xFB" "A|B>C<D&E=F"}});
    EXPECT_EQ(dir.run(interpreter + startSingle), 124);
    // The characters | > < & and = mean something to the interpreter and are taken out, while the
    // letters between them stay: "A|B>C<D&E=F" becomes "ABCDEF". Event 0 is the slide-out, event 1
    // the headset driver.
    EXPECT_EQ(launchEvents(dir.output())[1], "run COMMAND.COM /C VRMOUSE.COM ABCDEF");
}

TEST(Launch, TheDosShellReturnsToTheStartDirectory) {
    Video before = mainScreen({"DOOM.EXE"}, {});
    Machine dir({"DOOM.EXE", "COMMAND.COM"}, {});
    std::filesystem::create_directory(dir.path() / "SAVES");
    // The script line makes the shell end in another directory, as when a user types CD there and
    // then EXIT.
    EXPECT_EQ(dir.run(interpreter + "program COMMAND.COM cd C:\\TMP\n" + dosShellButton), 124);
    const std::string shell = "run COMMAND.COM /K prompt [You are using ZOLT!] $p$g";
    // A shell needs no response file, so there is neither a DEL nor the pause of 1000 that follows
    // a game.
    EXPECT_EQ(launchEvents(dir.output()), (Events{"slide-out", shell, "running"}));
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    expectMainScreenBack(dir, before);

    const Video* during = dir.screenAt(shell);
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(screenText(*during, 1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(screenText(*during, 1, 2, 40), "Enter EXIT to return to ZOLT v2.80...   ");
    EXPECT_EQ(during->cells[1][0].attribute, colors(7, 0));
    EXPECT_EQ(during->cursorRow + 1, 4) << "the prompt starts on row 4";
    EXPECT_EQ(during->cursorColumn, 0);
    // The user types in the shell and needs to see the cursor, which is hidden again on the main
    // screen.
    EXPECT_EQ(during->cursorShape, cursorUnderline);
}

// Every program may end elsewhere; ZOLT goes back to the start directory, so
// that the response file is deleted there and ZOLT.CFG written there.
TEST(Launch, EveryProgramIsFollowedByAReturnToTheStartDirectory) {
    const ConfigValues headset = {{"vfxFlag", "\xFB"}};
    // The last three cases name COMMAND.COM because the headset driver, the editor and ID Setup
    // are run through it, so it is the interpreter that ends in SAVES.
    const struct {
        const char* what;
        std::string program;
        ConfigValues config;
        std::string click;
    } cases[] = {
        {"the game", "DOOM.EXE", {}, startSingle},
        {"the network driver", "SERSETUP.EXE", {}, startGame},
        {"the headset driver", "COMMAND.COM", headset, startSingle},
        {"MODEM.CFG", "COMMAND.COM", {}, modemButton},
        {"ID Setup", "COMMAND.COM", {}, setupButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Machine dir({"DOOM.EXE", "COMMAND.COM", "SERSETUP.EXE"}, c.config);
        std::filesystem::create_directory(dir.path() / "SAVES");
        // Esc makes the program write its settings on the way out. Where ZOLT.CFG lands shows
        // which directory was current at that moment.
        EXPECT_EQ(dir.run(interpreter + "program " + c.program + " cd SAVES\n" + c.click + "key Esc\n"), 0);
        EXPECT_EQ(std::filesystem::current_path(), dir.path());
        EXPECT_TRUE(dir.exists("ZOLT.CFG"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "SAVES" / "ZOLT.CFG"));
        EXPECT_FALSE(dir.exists("ZOLTCMD.TMP"));
    }
}

TEST(Launch, ModemConfigAndSetupRunThroughTheInterpreterOnABlankScreen) {
    for (auto [click, run] : {std::pair{modemButton, "run COMMAND.COM /C EDIT MODEM.CFG"},
                              {setupButton, "run COMMAND.COM /C SETUP.EXE"}}) {
        Video before = mainScreen({"HEXEN.EXE"}, {});
        Machine dir({"HEXEN.EXE", "COMMAND.COM", "EDIT.COM", "SETUP.EXE"}, {});
        EXPECT_EQ(dir.run(interpreter + click), 124);
        EXPECT_EQ(launchEvents(dir.output()), (Events{run, "running"}));
        const Video* during = dir.screenAt(run);
        ASSERT_NE(during, nullptr);
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(screenText(*during, 1, row, 80), std::string(80, ' ')) << run;
        EXPECT_EQ(during->cells[24][79].attribute, colors(7, 0));
        EXPECT_EQ(dir.pointerHideLevelAt(run), 1);
        expectMainScreenBack(dir, before);
    }
}

TEST(Launch, TheMouseDriverIsResetAfterTheStartsAndIdSetupOnly) {
    const std::string hide = "pointer hide", show = "pointer show", reset = "pointer reset";
    const std::pair<std::string, Events> cases[] = {
        {startGame, {hide, "run SERSETUP.EXE @ZOLTCMD.TMP", show, reset, show}},
        {startSingle, {hide, "run DOOM.EXE @ZOLTCMD.TMP", show, reset, show}},
        {setupButton, {hide, "run COMMAND.COM /C SETUP.EXE", reset, show}},
        {modemButton, {hide, "run COMMAND.COM /C EDIT MODEM.CFG", show}},
        {dosShellButton, {hide, "run COMMAND.COM /K prompt [You are using ZOLT!] $p$g", show}},
    };
    for (const auto& [click, expected] : cases) {
        Machine dir({"DOOM.EXE", "SERSETUP.EXE", "COMMAND.COM", "EDIT.EXE", "SETUP.EXE"}, {});
        dir.tracePointer(true);
        EXPECT_EQ(dir.run(interpreter + click), 124) << click;
        Events pointer;
        bool shown = false;
        for (const std::string& event : dir.events()) {
            bool interesting = event.rfind("pointer", 0) == 0 || event.rfind("run ", 0) == 0;
            if (shown && interesting && event.find(" DEL ") == std::string::npos)
                pointer.push_back(event);
            if (event == "fade in") shown = true;
        }
        EXPECT_EQ(pointer, expected) << click;
    }
}

// Links planted in a shared game directory under the names of the files the
// program writes lead nowhere: the response file and the settings are
// written as files of their own, and what the links point at stays as it was.
TEST(Launch, LinksPlantedUnderTheNamesOfItsFilesAreNeverFollowed) {
    Machine dir({"DOOM2.EXE", "COMMAND.COM"}, {});
    std::filesystem::path elsewhere = dir.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    const char* planted[] = {"ZOLTCMD.TMP", "ZOLTCFG.TMP", "ZOLTNUM.TMP", "ZOLTSWAP.TMP"};
    for (const char* name : planted) {
        writeFileBytes(elsewhere / name, "precious");
        std::filesystem::create_symlink(elsewhere / name, dir.path() / name);
    }
    EXPECT_EQ(dir.run(interpreter + startSingle + "key Esc\n"), 0);
    Events events = launchEvents(dir.output());
    ASSERT_GE(events.size(), 3u) << dir.output();
    EXPECT_EQ(events[1], "run DOOM2.EXE @ZOLTCMD.TMP");
    EXPECT_EQ(events[2], "| -WARP 1");
    for (const char* name : planted) EXPECT_EQ(readFileBytes(elsewhere / name), "precious") << name;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.path() / "ZOLTCMD.TMP")))
        << "the response file is gone, link and all";
    EXPECT_EQ(std::filesystem::symlink_status(dir.path() / "ZOLT.CFG").type(),
              std::filesystem::file_type::regular);
    std::string settings = dir.read("ZOLT.CFG");
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), configLines);
}

// Another instance in the same directory holds ZOLTCMD.TMP from its start
// until its game has ended (here: the lock it keeps on the directory). This
// one then hands its game a file of its own, an 8.3 name, and removes only
// that one; once the other lets go, the name is this one's again.
TEST(Launch, ASecondInstanceInTheDirectoryUsesAResponseFileOfItsOwn) {
    Machine dir({"DOOM2.EXE", "COMMAND.COM"}, {{"skill", "4"}});
    dir.write("ZOLTCMD.TMP", "-SKILL 2\r\n");
    int other = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(dir.run(interpreter + startSingle), 124);
    Events events = launchEvents(dir.output());
    ASSERT_GE(events.size(), 6u) << dir.output();
    std::smatch own;
    ASSERT_TRUE(std::regex_match(events[1], own, std::regex("run DOOM2\\.EXE @(ZOLT[0-9A-F]{4}\\.TMP)")))
        << events[1];
    EXPECT_EQ(Events(events.begin() + 2, events.begin() + 5),
              (Events{"| -WARP 1", "| -SKILL 4", "| -COOPERATIVE"}));
    EXPECT_EQ(events[5], "run COMMAND.COM /C DEL " + own[1].str());
    EXPECT_EQ(dir.read("ZOLTCMD.TMP"), "-SKILL 2\r\n") << "the other instance's file is untouched";
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"COMMAND.COM", "DOOM2.EXE", "ZOLT.CFG",
                                                             "ZOLTCMD.TMP"}));

    close(other);
    EXPECT_EQ(dir.run(interpreter + startSingle), 124);
    events = launchEvents(dir.output());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[1], "run DOOM2.EXE @ZOLTCMD.TMP") << "a file left behind is taken over";
    EXPECT_FALSE(dir.exists("ZOLTCMD.TMP"));
}
