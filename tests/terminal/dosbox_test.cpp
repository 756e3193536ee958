#include "platform/unix/dosbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace zolt;

namespace {
struct TemporaryFile {
    std::string path;
    TemporaryFile(const std::string& name, const std::string& bytes) {
        char dir[] = "/tmp/zolt-dosbox-XXXXXX";
        path = std::string(mkdtemp(dir)) + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TemporaryFile() {
        std::remove(path.c_str());
        rmdir(path.substr(0, path.rfind('/')).c_str());
    }
};
}  // namespace

TEST(DosProgram, IsKnownByItsSignatureOrAsComFile) {
    struct Case {
        const char* name;
        const char* bytes;
        bool dos;
    } cases[] = {
        {"DOOM2.EXE", "MZ\x90\x01", true},   {"doom2", "MZ", true},
        {"DOOM2.EXE", "#!/bin/sh\n", false}, {"DOOM2.EXE", "M", false},
        {"VRMOUSE.COM", "\xEB\x10", true},   {"vrmouse.com", "", true},
        {"VRMOUSE.COM", "#!/bin/sh\n", false}, {"VRMOUSE.COM", "\x7F" "ELF\x02", false},
        {"SETUP.EXE", "", false},
    };
    for (const Case& c : cases) {
        TemporaryFile file(c.name, c.bytes);
        EXPECT_EQ(isDosProgram(file.path), c.dos) << c.name << " holding " << c.bytes;
    }
    EXPECT_FALSE(isDosProgram("/nonexistent/DOOM2.EXE"));
}

// Each drive is unmounted first: the user's configuration may mount C: (or
// Y:) itself, and then ZOLT's mount would fail and its program not run.
TEST(DosboxArguments, MountTheDirectoriesInPlaceOfTheUsersRunTheBatchFileAndExit) {
    std::vector<std::string> arguments;
    ASSERT_TRUE(dosboxArguments("/home/me/my games/doom2", "/tmp/run", "DOOM2.EXE", "@ZOLTCMD.TMP",
                                arguments));
    std::vector<std::string> expected = {
        "-noconsole", "-c", "mount -u c > NUL", "-c", "mount c \"/home/me/my games/doom2\" > NUL",
        "-c", "mount -u y > NUL", "-c", "mount y \"/tmp/run\" > NUL", "-c", "CALL Y:\\ZOLTRUN.BAT",
        "-c", "exit"};
    EXPECT_EQ(arguments, expected);
}

std::vector<std::string> batchLines(const std::string& batch) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = batch.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(batch.substr(at, end - at));
    return lines;
}

// The program runs where it is on C:; the 255 tests of the exit code leave
// the last that holds; a code other than 0 keeps the screen until a key.
TEST(DosboxBatch, RunsTheProgramAndKeepsItsExitCodeOnY) {
    std::vector<std::string> lines = batchLines(dosboxBatch("IPXSETUP.EXE", "@ZOLTCMD.TMP"));
    ASSERT_EQ(lines.size(), 5u + 255u + 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"@ECHO OFF", "C:", "IF NOT EXIST IPXSETUP.EXE GOTO END",
                                        "IPXSETUP.EXE @ZOLTCMD.TMP", "SET ZOLTEXIT=0"}));
    EXPECT_EQ(lines[5], "IF ERRORLEVEL 1 SET ZOLTEXIT=1");
    EXPECT_EQ(lines[259], "IF ERRORLEVEL 255 SET ZOLTEXIT=255");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 260, lines.end()),
              (std::vector<std::string>{
                  "ECHO %ZOLTEXIT% > Y:\\EXIT.TXT", "IF ERRORLEVEL 1 ECHO.",
                  "IF ERRORLEVEL 1 ECHO IPXSETUP.EXE ended with exit code %ZOLTEXIT%! - Press any key "
                  "to return to ZOLT...",
                  "IF ERRORLEVEL 1 PAUSE > NUL", ":END"}));
    EXPECT_EQ(batchLines(dosboxBatch("SETUP.EXE", ""))[3], "SETUP.EXE");
}

TEST(DosboxRun, ItsDirectoryHoldsTheBatchFileAndGoesWithIt) {
    std::string path;
    {
        DosboxRun run("DOOM2.EXE", "@ZOLTCMD.TMP");
        path = run.path();
        ASSERT_FALSE(path.empty());
        std::ifstream batch(path + "/ZOLTRUN.BAT", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(batch)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, dosboxBatch("DOOM2.EXE", "@ZOLTCMD.TMP"));
        EXPECT_EQ(run.exitCode(), -1) << "no EXIT.TXT: the program never ran";
        for (auto [written, code] : {std::pair{"0 \r\n", 0}, {"3 \r\n", 3}, {"255 \r\n", 255},
                                     {"", -1}, {"x\r\n", -1}}) {
            std::ofstream(path + "/EXIT.TXT", std::ios::binary) << written;
            EXPECT_EQ(run.exitCode(), code) << written;
        }
    }
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "the directory is gone with its object";
}

// DOSBox expands "%NAME%" in each command and in a batch file, and reads
// "%%" as a percent sign; blanks and ";" stay inside the quotes.
TEST(DosboxArguments, NoCharacterOfTheDirectoryIsExpandedOrSplit) {
    const struct {
        const char* directory;
        const char* mounted;
    } cases[] = {
        {"/g/pct%PATH%x", "mount c \"/g/pct%%PATH%%x\" > NUL"},
        {"/g/DOOM 100%", "mount c \"/g/DOOM 100%%\" > NUL"},
        {"/g/two  blanks;semi", "mount c \"/g/two  blanks;semi\" > NUL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        std::vector<std::string> arguments;
        ASSERT_TRUE(dosboxArguments(c.directory, "/tmp/run", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
        EXPECT_EQ(arguments[4], c.mounted);
    }
    EXPECT_EQ(batchLines(dosboxBatch("VRMOUSE.COM", "-X 100%"))[3], "VRMOUSE.COM -X 100%%");
}

// A path the mount command cannot take whole is mounted through a link.
TEST(DosboxArguments, ADirectoryWithAQuoteIsMountedThroughALink) {
    char base[] = "/tmp/zolt-dosbox-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    std::string directory = std::string(base) + "/my \"doom\"; 100%";
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    EXPECT_FALSE(mountTakesPath(directory));
    std::string linked;
    {
        MountLink link(directory);
        linked = link.path();
        ASSERT_FALSE(linked.empty());
        EXPECT_TRUE(mountTakesPath(linked));
        char target[4096] = {};
        ASSERT_GT(readlink(linked.c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(std::string(target), directory);
        std::vector<std::string> arguments;
        EXPECT_TRUE(dosboxArguments(linked, "/tmp/run", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    }
    EXPECT_NE(access(linked.c_str(), F_OK), 0) << "the link is gone with its object";
    EXPECT_NE(access(linked.substr(0, linked.rfind('/')).c_str(), F_OK), 0);
    rmdir(directory.c_str());
    rmdir(base);
}

TEST(DosboxArguments, RefuseWhatDosboxWouldReadOtherwise) {
    std::vector<std::string> arguments;
    const char* run = "/tmp/run";
    EXPECT_FALSE(dosboxArguments("/g\"x", run, "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g\nx", run, "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "/tmp/r\"un", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g", run, "DOOM2.EXE", "@A > NUL", arguments));
    EXPECT_FALSE(dosboxArguments("/g", run, "DOOM2.EXE", "@A | MORE", arguments));
    EXPECT_FALSE(dosboxArguments("/g", run, "DOOM2.EXE", "a\rb", arguments));
    EXPECT_FALSE(dosboxArguments("/g", run, "A B.EXE", "", arguments));
}
