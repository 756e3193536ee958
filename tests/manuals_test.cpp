// The manuals are DOS text files, as the program's other files are: code page
// 437 bytes, CR LF after every line, no line wider than a DOS screen leaves
// room for in an editor or a viewer.
#include "platform/cp437.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace zolt;

namespace {
constexpr int widestLine = 78;

std::string readManual(const char* name) {
    std::ifstream in(std::filesystem::path(ZOLT_DOCUMENTS) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A line saved in UTF-8 shows as garbage on DOS ("Ã¤" for "ä"): its bytes
// above 127 are all whole UTF-8 characters, which code page 437 text almost
// never is (its letters are lone bytes, and "╔═" is no UTF-8 character).
bool isUtf8(const std::string& line) {
    bool beyondAscii = false;
    for (std::size_t at = 0; at < line.size();) {
        if (static_cast<unsigned char>(line[at]) < 0x80) {
            ++at;
            continue;
        }
        unsigned long codePoint = 0;
        int taken = decodeUtf8(line.data() + at, static_cast<int>(line.size() - at), codePoint);
        if (taken < 2 || codePoint < 0x80) return false;
        beyondAscii = true;
        at += taken;
    }
    return beyondAscii;
}

class Manual : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(Manual, IsCodePage437WithCrLfLinesOfAtMost78Columns) {
    const std::string text = readManual(GetParam());
    ASSERT_FALSE(text.empty()) << GetParam() << " is missing or empty";
    EXPECT_EQ(text.back(), '\n') << "the last line has no line end";
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.empty() || line.back() != '\r') {
            ADD_FAILURE() << "line " << number << " does not end in CR LF";
        } else {
            line.pop_back();
        }
        int columns = 0;
        for (char c : line) {
            unsigned char byte = static_cast<unsigned char>(c);
            if (byte == '\f') continue;
            ++columns;
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F)
                << "line " << number << " holds the control byte " << int(byte);
        }
        EXPECT_LE(columns, widestLine) << "line " << number << " is too wide";
        EXPECT_FALSE(isUtf8(line)) << "line " << number << " is UTF-8, not code page 437";
    }
}

INSTANTIATE_TEST_SUITE_P(English, Manual, ::testing::Values("ZOLT.ENG"));
INSTANTIATE_TEST_SUITE_P(German, Manual, ::testing::Values("ZOLT.GER"));
