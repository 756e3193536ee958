// What the program takes from a terminal's terminfo entry: whether it can
// show the screen at all, whether it reports the mouse, and how it draws
// lines outside UTF-8.
#include "platform/unix/abilities.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
struct TerminalCase {
    const char* term;  // nullptr: TERM not set
    bool shows;
    const char* problem;  // part of what is said when it cannot
    bool mouse;
};

TEST(TerminalAbilities, TerminalsThatCannotShowTheScreenAreNamedWithTheReason) {
    const TerminalCase cases[] = {
        {"xterm-256color", true, "", true},
        {"tmux-256color", true, "", true},
        {"linux", true, "", true},
        {"ansi", true, "", false},
        {nullptr, false, "TERM is not set", false},
        {"", false, "TERM is not set", false},
        {"dumb", false, "TERM=dumb cannot place the cursor", false},
        {"vt100", false, "TERM=vt100 cannot show colours", false},
        {"no-such-terminal", false, "TERM=no-such-terminal has no terminfo entry", false},
    };
    for (const TerminalCase& each : cases) {
        const char* name = each.term != nullptr ? each.term : "(unset)";
        TerminalAbilities abilities;
        std::string problem;
        EXPECT_EQ(readAbilities(each.term, true, abilities, problem), each.shows) << name;
        EXPECT_NE(problem.find(each.problem), std::string::npos) << name << ": " << problem;
        if (each.shows) {
            EXPECT_EQ(abilities.mouse, each.mouse) << name;
        }
    }
}

TEST(TerminalAbilities, OutsideUtf8LinesComeFromTheTerminalsOwnAlternateSet) {
    TerminalAbilities xterm, console, utf8;
    std::string problem;
    ASSERT_TRUE(readAbilities("xterm-256color", false, xterm, problem));
    EXPECT_FALSE(xterm.glyphs.utf8);
    EXPECT_EQ(xterm.glyphs.enterAlternate, "\x1b(0");
    EXPECT_EQ(xterm.glyphs.exitAlternate, "\x1b(B");
    EXPECT_EQ(xterm.glyphs.alternate[static_cast<int>('q')], 'q');
    EXPECT_EQ(xterm.glyphs.alternate[static_cast<int>('0')], 0);  // xterm has no block there
    EXPECT_EQ(xterm.paletteForm, PaletteForm::xterm);

    // The console shifts to its alternate set with SO; its palette is its own.
    ASSERT_TRUE(readAbilities("linux", false, console, problem));
    EXPECT_EQ(console.glyphs.enterAlternate, "\x0e");
    EXPECT_EQ(console.glyphs.alternate[static_cast<int>('0')], '0');
    EXPECT_EQ(console.paletteForm, PaletteForm::linuxConsole);

    ASSERT_TRUE(readAbilities("xterm-256color", true, utf8, problem));
    EXPECT_TRUE(utf8.glyphs.utf8);
    EXPECT_TRUE(utf8.glyphs.enterAlternate.empty());
}
}  // namespace
