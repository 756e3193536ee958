// Outside text on standard error: what would act on the terminal is shown
// escaped, everything else as it is.
#include "platform/unix/escaped.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

TEST(TerminalEscape, ControlCharactersAreShownEscapedAndTheRestKept) {
    const struct {
        const char* what;
        std::string text;
        bool utf8;
        std::string shown;
    } cases[] = {
        {"plain text", "/home/me/doom 2 (100%)", true, "/home/me/doom 2 (100%)"},
        {"a title set by OSC", "/tmp/a\x1b]2;owned\x07z", true, "/tmp/a\\x1B]2;owned\\x07z"},
        {"a line end and DEL", "a\nb\r\x7f", true, "a\\x0Ab\\x0D\\x7F"},
        {"letters beyond ASCII", "/spiele/\xc3\xa4rger/\xd0\xb8", true, "/spiele/\xc3\xa4rger/\xd0\xb8"},
        {"the 8-bit CSI as a byte", "a\x9b" "2Jb", true, "a\\x9B2Jb"},
        {"the 8-bit CSI as UTF-8", "a\xc2\x9b" "2Jb", true, "a\\xC2\\x9B2Jb"},
        {"an ESC in an overlong form", "a\xc0\x9b" "b", true, "a\\xC0\\x9Bb"},
        {"a character cut short", "a\xc3", true, "a\\xC3"},
        {"a C1 byte inside a UTF-8 character, without UTF-8", "\xc4\x9b" "2J", false,
         "\\xC4\\x9B2J"},
        {"letters beyond ASCII, without UTF-8", "\xc3\xa4", false, "\xc3\xa4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(escapedControls(c.text, c.utf8), c.shown);
    }
}
