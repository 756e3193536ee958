// DOS names over the host's file system, as both hosted backends see it.
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/dosnames.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

using namespace zolt;

namespace fs = std::filesystem;

TEST(DosNames, AreMatchedWhateverTheirCase) {
    GameDirectory dir;
    fs::create_directories(dir.path() / "Wads" / "Maps");
    dir.write("Wads/Maps/e1m1.wad", "");
    EXPECT_EQ(hostPath("WADS\\MAPS\\E1M1.WAD"), "Wads/Maps/e1m1.wad");
    EXPECT_EQ(hostPath("wads\\new.wad"), "Wads/new.wad") << "a new name keeps its spelling";
    // Drive C: stands for the host's root, and TMP is matched there without regard to case, so
    // this needs a host with /tmp.
    EXPECT_EQ(hostPath("C:\\"), "/");
    EXPECT_EQ(hostPath("C:\\TMP"), "/tmp");
}

// Needs a case-sensitive host file system, since the three names differ only in case. Doom.wad has
// to win over doom.WAD in whatever order the host lists them.
TEST(DosNames, AnExactMatchWinsAndOtherwiseTheChoiceIsFixed) {
    GameDirectory dir;
    dir.write("Doom.wad", "");
    dir.write("doom.WAD", "");
    EXPECT_EQ(hostPath("DOOM.WAD"), "Doom.wad");
    dir.write("DOOM.WAD", "");
    EXPECT_EQ(hostPath("DOOM.WAD"), "DOOM.WAD");
}

TEST(DosNames, CodePage437NamesAreUtf8OnTheHost) {
    GameDirectory dir;
    dir.write("m\xC3\xBCll.wad", "");  // müll.wad
    int handle = -1;
    // Byte 81h is ü in code page 437 and C3 BC in UTF-8, so the name is converted as well as
    // matched without case.
    EXPECT_EQ(fileOpenRead("M\x81LL.WAD", handle), dosOk);
    fileClose(handle);
    // The snowman has no code page 437 character, so its three UTF-8 bytes become one question
    // mark.
    EXPECT_EQ(cp437FromUtf8("/home/j\xC3\xBCrgen/\xE2\x98\x83"), "/home/j\x81rgen/?");
}

TEST(DosNames, ErrorsAreTheCodesDosGives) {
    GameDirectory dir;
    int handle = -1;
    EXPECT_EQ(fileOpenRead("NONE.TXT", handle), dosFileNotFound);
    EXPECT_EQ(fileOpenRead("NODIR\\NONE.TXT", handle), dosPathNotFound);
    EXPECT_EQ(fileCreate("NODIR\\NEW.TXT", handle), dosPathNotFound);
    EXPECT_EQ(changeDirectory(Text<10>("NODIR")), dosPathNotFound);
    fs::create_directory(dir.path() / "sub");
    // A directory exists under this name, so opening it as a file is refused rather than reported
    // as not found.
    EXPECT_EQ(fileOpenRead("SUB", handle), dosAccessDenied);
    EXPECT_EQ(changeDirectory(Text<10>("SUB")), dosOk);
    Text<79> here;
    currentDirectory(here);
    // The answer has the host's spelling "sub", though the change asked for "SUB".
    EXPECT_EQ(std::string(here.data(), here.length()), (dir.path() / "sub").string())
        << "a Unix path, as the games started from here open it";
}
