// Code page 437 as the terminal shows it and as typed characters come back.
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
std::string utf8Of(unsigned char code) {
    char bytes[3];
    return std::string(bytes, cp437ToUtf8(code, bytes));
}

struct GlyphCase {
    unsigned char code;
    const char* glyph;
};

const GlyphCase glyphCases[] = {
    {0x00, " "},   {0x01, "☺"}, {0x02, "☻"}, {0x07, "•"}, {0x0A, "◙"}, {0x0D, "♪"},
    {0x1A, "→"},   {0x1B, "←"}, {0x1F, "▼"}, {0x20, " "}, {0x41, "A"}, {0x7E, "~"},
    {0x7F, "⌂"},   {0x80, "Ç"}, {0x81, "ü"}, {0x84, "ä"}, {0x94, "ö"}, {0x9B, "¢"},
    {0xB0, "░"},   {0xB3, "│"}, {0xC4, "─"}, {0xCD, "═"}, {0xDB, "█"}, {0xDC, "▄"},
    {0xDF, "▀"},   {0xE1, "ß"}, {0xE4, "Σ"}, {0xFB, "√"}, {0xFE, "■"}, {0xFF, "\u00a0"},
};

TEST(TerminalCp437, CodesShowAsTheirGlyphs) {
    for (const GlyphCase& test : glyphCases)
        EXPECT_EQ(utf8Of(test.code), test.glyph) << "code " << int(test.code);
}

TEST(TerminalCp437, NoCodeShowsAsAControlCharacter) {
    for (int code = 0; code < 256; ++code) {
        unsigned short point = cp437ToUnicode(static_cast<unsigned char>(code));
        EXPECT_TRUE(point >= 0x20 && point != 0x7F && !(point >= 0x80 && point < 0xA0)) << code;
    }
}

TEST(TerminalCp437, EveryGlyphMapsBackToItsCode) {
    for (int code = 1; code < 256; ++code) {
        unsigned char back = 0;
        ASSERT_TRUE(unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(code)), back)) << code;
        EXPECT_EQ(back, code);
    }
    unsigned char none;
    EXPECT_FALSE(unicodeToCp437(0x20AC, none));  // the euro sign came later
}

TEST(TerminalCp437, Utf8IsDecodedOneWholeCharacterAtATime) {
    struct Case {
        std::string bytes;
        int size;
        unsigned long point;
    } cases[] = {
        {"A", 1, 0x41},           {"\xC3\xBC", 2, 0xFC},     {"\xE2\x88\x9A", 3, 0x221A},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xC3", 0, 0},          {"\xE2\x88", 0, 0},       {"\x81", 0, 0},
        {"\xC3\x41", 0, 0},      {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        unsigned long point = 0;
        EXPECT_EQ(decodeUtf8(c.bytes.data(), static_cast<int>(c.bytes.size()), point), c.size)
            << c.bytes;
        if (c.size > 0) {
            EXPECT_EQ(point, c.point) << c.bytes;
        }
    }
}
}  // namespace
