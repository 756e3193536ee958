/*
 * Checks strings of a fixed capacity, whose size is part of their type. Assigning and appending
 * cut off what does not fit without an error, comparison looks at length and bytes, and numbers
 * are read from and written to the text.
 */
#include "platform/text.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
// Copies by length, so the result does not hang on a closing NUL.
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }
}  // namespace

TEST(Text, AssignmentKeepsTheFirstCapacityBytes) {
    Text<5> text("ABCDEFG");
    EXPECT_EQ(str(text), "ABCDE");
    Text<3> shorter;
    shorter = text;
    EXPECT_EQ(str(shorter), "ABC");
    text.append("XYZ");
    EXPECT_EQ(str(text), "ABCDE");
}

TEST(Text, AppendStopsAtCapacity) {
    Text<4> text("AB");
    text.append('C');
    // AB and C leave room for one byte, so only the D of DEF goes in.
    text.append(Text<5>("DEF"));
    EXPECT_EQ(str(text), "ABCD");
}

TEST(Text, ComparesWholeAndByteForByte) {
    Text<11> device("IPX Network");
    EXPECT_TRUE(device == "IPX Network");
    EXPECT_FALSE(device == "IPX network");
    EXPECT_FALSE(device == "IPX Networ");
    EXPECT_FALSE(device == "IPX Network!");
    Text<1> empty;
    EXPECT_TRUE(empty == "");
    // The capacities differ, but only the contents count.
    EXPECT_TRUE(Text<3>("\xFB") == Text<1>("\xFB"));
}

TEST(Text, CopiesAreIndependent) {
    Text<8> original("DEMO1");
    Text<8> copy(original);
    copy.append('X');
    EXPECT_EQ(str(original), "DEMO1");
    EXPECT_EQ(str(copy), "DEMO1X");
}

TEST(Text, NumbersBothWays) {
    struct Case {
        const char* text;
        bool isNumber;
        long value;
    } cases[] = {{"0", true, 0}, {"05", true, 5}, {"64000", true, 64000},
                 {"", false, 0}, {"4a", false, 0}, {"-1", false, 0}, {" 1", false, 0}};
    for (const Case& c : cases) {
        // A value that no case expects, so a success that stores nothing is noticed. After a
        // failure the value is left unchecked.
        long value = -99;
        EXPECT_EQ(Text<10>(c.text).toNumber(value), c.isNumber) << c.text;
        if (c.isNumber) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    Text<12> digits;
    digits.appendNumber(-128);
    EXPECT_EQ(str(digits), "-128");
    // Needed because appendNumber adds to what is there.
    digits.clear();
    digits.appendNumber(0);
    EXPECT_EQ(str(digits), "0");
}
