// What DOS gives the program: the command tail and the environment, both
// reached from the PSP.
#include "platform/dos.h"
#include "platform/dos/realmode.h"

namespace zolt {

namespace {
constexpr unsigned short pspEnvironment = 0x2C;
constexpr unsigned short pspTailLength = 0x80;
constexpr unsigned short pspTail = 0x81;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares the variable at `offset` with the name up to its "="; answers the
// offset of its value, or 0 when it is another variable.
unsigned short valueOffset(unsigned short segment, unsigned short offset, const char* name) {
    for (; *name != 0; ++name, ++offset)
        if (upperCase(static_cast<char>(farByte(segment, offset))) != upperCase(*name)) return 0;
    return farByte(segment, offset) == '=' ? offset + 1 : 0;
}
}  // namespace

// The tail is its length, the text and a CR; DOS keeps the blank in front.
void firstArgument(TextBase& argument) {
    argument.clear();
    int length = farByte(pspSegment, pspTailLength);
    if (length > 127) length = 127;
    int at = 0;
    auto tailChar = [](int index) { return static_cast<char>(farByte(pspSegment, pspTail + index)); };
    while (at < length && isBlank(tailChar(at))) ++at;
    while (at < length && !isBlank(tailChar(at)) && tailChar(at) != '\r') argument.append(tailChar(at++));
}

// The environment is a list of "NAME=value" ASCIZ strings ended by an empty one.
void environmentValue(const char* name, TextBase& value) {
    value.clear();
    unsigned short segment = farWord(pspSegment, pspEnvironment);
    if (segment == 0) return;
    unsigned short offset = 0;
    while (farByte(segment, offset) != 0) {
        unsigned short at = valueOffset(segment, offset, name);
        if (at != 0) {
            for (char c; (c = static_cast<char>(farByte(segment, at))) != 0; ++at) value.append(c);
            return;
        }
        while (farByte(segment, offset) != 0) ++offset;
        ++offset;
    }
}

}  // namespace zolt
