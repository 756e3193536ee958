#include "platform/unix/dosbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace zolt;

namespace {
// A file in a fresh directory of its own, so that the name can be exactly what a case asks for.
// Both go with the object.
struct TemporaryFile {
    std::string path;
    TemporaryFile(const std::string& name, const std::string& bytes) {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char dir[] = "/tmp/zolt-dosbox-XXXXXX";
        path = std::string(mkdtemp(dir)) + "/" + name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // disk before the test reads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TemporaryFile() {
        // The file goes first, since rmdir removes only an empty directory.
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
    // An .EXE needs both letters of "MZ", so a single M is not enough. A .COM file has no
    // signature and is accepted even when empty, unless it begins like a script or an ELF program.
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
    // Place 6 holds the program's command. An empty tail leaves no blank after the name, and the
    // reused list is filled anew, not added to.
    EXPECT_EQ(arguments[6], "SETUP.EXE");
}

TEST(DosboxArguments, RefuseWhatDosboxWouldReadOtherwise) {
    std::vector<std::string> arguments;
    // A quote would end the quoted path early, a line break would end the command, ">" and "|"
    // would redirect it, and a blank would split the program's name.
    EXPECT_FALSE(dosboxArguments("/g\"x", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g\nx", "DOOM2.EXE", "@ZOLTCMD.TMP", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "@A > NUL", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "@A | MORE", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "DOOM2.EXE", "a\rb", arguments));
    EXPECT_FALSE(dosboxArguments("/g", "A B.EXE", "", arguments));
}
