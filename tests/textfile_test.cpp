#include "platform/files.h"
#include "platform/textfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

struct TextFileTest : ::testing::Test {
    GameDirectory dir;
    TextFile file{};

    // A failed ASSERT leaves only this function, and the test itself goes on.
    void open(const std::string& bytes) {
        dir.write("T.TXT", bytes);
        ASSERT_EQ(openTextRead(file, "T.TXT"), 0);
    }
    // Reads up to the limit, then skipLine drops the rest with the line end. At the end of the
    // file it gives "", just as for an empty line.
    std::string line(int limit = 255) {
        Text<255> text;
        readText(file, text, limit);
        skipLine(file);
        return str(text);
    }
};
}  // namespace

// A file edited with a Unix editor ends its lines with LF alone: each is a
// line, not one long first line that would lose every setting after it.
TEST_F(TextFileTest, LinesEndAtCrLfAtALoneCrAndAtALoneLf) {
    open("one\r\ntwo\rthree\nfour\n\nsix\r\n");
    EXPECT_EQ(line(), "one");
    EXPECT_EQ(line(), "two");
    EXPECT_EQ(line(), "three");
    EXPECT_EQ(line(), "four");
    EXPECT_EQ(line(), "");
    EXPECT_EQ(line(), "six");
    EXPECT_EQ(line(), "");
    closeText(file);
}

TEST_F(TextFileTest, ReadStopsAtItsLimitAndSkipLineDropsTheRest) {
    open("ABCDEFGH\r\nNEXT\r\n");
    EXPECT_EQ(line(3), "ABC");
    EXPECT_EQ(line(), "NEXT");
    closeText(file);
}

TEST_F(TextFileTest, CtrlZEndsTheFile) {
    open("kept\r\ncut\x1Ahidden\r\nmore\r\n");
    EXPECT_EQ(line(), "kept");
    // Ctrl-Z is the end for skipLine as well: it must not move on to "more".
    EXPECT_EQ(line(), "cut");
    EXPECT_EQ(line(), "");
    EXPECT_EQ(line(), "");
    closeText(file);
}

TEST_F(TextFileTest, IntegersSkipBlanksAndLineEnds) {
    struct Case {
        const char* bytes;
        bool ok;
        long value;
    } cases[] = {{"2\r\n", true, 2},    {"  \r\n 300", true, 300}, {"", true, 0},
                 {"-7", true, -7},      {"x", false, 0},         {"-", false, 0},
                 {"12ab", true, 12},    {"+2", true, 2},         {"+", false, 0},
                 {"+-2", false, 0}};
    for (const Case& c : cases) {
        open(c.bytes);
        // Unlike toNumber in Text, a failed read must set the value to 0, which -99 brings to
        // light. Digits before a letter count, so 12ab is 12, and an empty file is a valid 0.
        long value = -99;
        EXPECT_EQ(readInteger(file, value), c.ok) << c.bytes;
        EXPECT_EQ(value, c.value) << c.bytes;
        closeText(file);
    }
}

TEST_F(TextFileTest, WritesCrLfLines) {
    ASSERT_EQ(createText(file, "OUT.TXT"), 0);
    writeText(file, "Page = ");
    writeInteger(file, -3);
    endLine(file);
    writeText(file, Text<3>("\xFB" "ab"));
    endLine(file);
    EXPECT_EQ(closeText(file), 0);
    // The byte FB must pass through unchanged and not be turned into UTF-8.
    EXPECT_EQ(dir.read("OUT.TXT"), "Page = -3\r\n\xFB" "ab\r\n");
}

TEST_F(TextFileTest, DosNamesAreFoundWhateverTheirCase) {
    dir.write("doom2.exe", "x");
    int handle = -1;
    EXPECT_EQ(fileOpenRead("DOOM2.EXE", handle), 0);
    fileClose(handle);
    // 2 is the DOS error code for a file not found.
    EXPECT_EQ(fileOpenRead("HEXEN.EXE", handle), 2);
}
