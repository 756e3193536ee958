/*
 * Reads the command tail from the PSP, whose byte at 80h counts the text from 81h on, and ends the
 * process through INT 21h.
 */
#include "tests/dos/dosprogram.h"
#include "platform/dos/realmode.h"

namespace zolt {

void commandTail(char* buffer, int size) {
    int length = farByte(pspSegment, 0x80);
    int at = 0;
    while (at < length && farByte(pspSegment, 0x81 + at) == ' ') ++at;
    int used = 0;
    // One byte stays free for the closing zero, so size must be at least 1.
    for (; at < length && used + 1 < size; ++at) {
        char c = static_cast<char>(farByte(pspSegment, 0x81 + at));
        if (c == '\r') break;
        buffer[used++] = c;
    }
    buffer[used] = 0;
}

void exitProgram(int code) {
    asm volatile("int $0x21" : : "a"(static_cast<unsigned short>(0x4C00 | (code & 0xFF))));
    __builtin_unreachable();
}

}  // namespace zolt
