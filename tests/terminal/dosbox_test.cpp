#include "platform/unix/dosbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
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

TEST(DosboxArguments, MountTheDirectoryRunTheProgramAndExit) {
    std::vector<std::string> arguments;
    ASSERT_TRUE(dosboxArguments("/home/me/my games/doom2", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    std::vector<std::string> expected = {"-noconsole", "-c", "mount c \"/home/me/my games/doom2\"",
                                         "-c", "c:", "-c", "DOOM2.EXE @ZOLTCMD.TMP", "-c", "exit"};
    EXPECT_EQ(arguments, expected);
    ASSERT_TRUE(dosboxArguments("/g", "SETUP.EXE", "", arguments));
    EXPECT_EQ(arguments[6], "SETUP.EXE");
}

// DOSBox expands "%NAME%" in each command and reads "%%" as a percent sign;
// blanks and ";" stay inside the quotes.
TEST(DosboxArguments, NoCharacterOfTheDirectoryIsExpandedOrSplit) {
    const struct {
        const char* directory;
        const char* mounted;
    } cases[] = {
        {"/g/pct%PATH%x", "mount c \"/g/pct%%PATH%%x\""},
        {"/g/DOOM 100%", "mount c \"/g/DOOM 100%%\""},
        {"/g/two  blanks;semi", "mount c \"/g/two  blanks;semi\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        std::vector<std::string> arguments;
        ASSERT_TRUE(dosboxArguments(c.directory, "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
        EXPECT_EQ(arguments[2], c.mounted);
    }
    std::vector<std::string> arguments;
    ASSERT_TRUE(dosboxArguments("/g", "VRMOUSE.COM", "-X 100%", arguments));
    EXPECT_EQ(arguments[6], "VRMOUSE.COM -X 100%%");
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
        EXPECT_TRUE(dosboxArguments(linked, "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    }
    EXPECT_NE(access(linked.c_str(), F_OK), 0) << "the link is gone with its object";
    EXPECT_NE(access(linked.substr(0, linked.rfind('/')).c_str(), F_OK), 0);
    rmdir(directory.c_str());
    rmdir(base);
}

TEST(DosboxArguments, RefuseWhatDosboxWouldReadOtherwise) {
    std::vector<std::string> arguments;
    EXPECT_FALSE(dosboxArguments("/g\"x", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g\nx", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "@A > NUL", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "@A | MORE", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "a\rb", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "A B.EXE", "", arguments));
}
