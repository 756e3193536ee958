// A PWAD slot as one path: joined for ZOLT.CFG and the "-FILE" line, and
// which slots come back whole.
#include "settings/pwadpath.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
// The text is built from data and length, so a comparison also catches a wrong length and a
// failure prints readable text.
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }
}  // namespace

TEST(PwadSlot, JoinsWithTheSeparatorOfItsDirectoryAndQuotesBlanks) {
    // A slash in the directory selects "/", and without one, even when it is empty, the separator
    // is a backslash. It is added after a directory that already ends in one too, so "/" gives
    // "//e1.wad".
    const struct {
        const char* directory;
        const char* name;
        const char* joined;
        const char* argument;
    } cases[] = {
        {"C:\\DOOM", "E1.WAD", "C:\\DOOM\\E1.WAD", "C:\\DOOM\\E1.WAD"},
        {"C:\\", "E1.WAD", "C:\\\\E1.WAD", "C:\\\\E1.WAD"},
        {"/home/doom", "e1.wad", "/home/doom/e1.wad", "/home/doom/e1.wad"},
        {"/", "e1.wad", "//e1.wad", "//e1.wad"},
        {"/my wads", "e 1.wad", "/my wads/e 1.wad", "\"/my wads/e 1.wad\""},
        {"", "E1.WAD", "\\E1.WAD", "\\E1.WAD"},
    };
    for (const auto& c : cases) {
        Text<255> joined;
        joinPwadPath(Text<255>(c.directory), Text<13>(c.name), joined);
        EXPECT_EQ(str(joined), c.joined);
        // The line starts with text in it to show that the argument is appended. Only this form is
        // quoted, and no blank follows it.
        Text<255> line("-FILE ");
        appendPwadArgument(line, Text<255>(c.directory), Text<13>(c.name));
        EXPECT_EQ(str(line), std::string("-FILE ") + c.argument);
    }
}

TEST(PwadSlot, KeepsOnlyWhatComesBackWhole) {
    // One "d" more makes 66 characters and is kept, two make 67 and are refused.
    const std::string deep = "/" + std::string(64, 'd');  // 65 characters
    const struct {
        std::string directory;
        const char* name;
        bool keeps;
    } cases[] = {
        {"C:\\DOOM", "E1.WAD", true},
        {"C:\\", "E1.WAD", true},
        {"/", "e1.wad", true},
        {"/my wads", "e 1.wad", true},
        {deep + "d", "e1.wad", true},       // 66: the most the reader keeps
        {deep + "dd", "e1.wad", false},
        {"/home", "two.dot.wad", false},
        {"/home", "longer123.wad", false},
        {"/home", "x.wadder", false},
        {"/home", "a:b.wad", false},
        {"/home", "a\\b.wad", false},
        {"/quote\"d", "e1.wad", false},
        {"/home", "tab\t.wad", false},
    };
    // "longer123.wad" has exactly 13 characters, so Text<13> takes it uncut and the refusal comes
    // from the nine characters before its dot.
    for (const auto& c : cases)
        EXPECT_EQ(pwadSlotKeeps(Text<255>(c.directory.c_str()), Text<13>(c.name)), c.keeps)
            << c.directory << " " << c.name;
}
