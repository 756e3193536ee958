// SCREEN.EXE: writes the text screen to the file named by its command tail:
// the 4000 bytes of video memory at B800h, then the cursor's column and row
// and its shape (low byte, high byte), 4004 bytes in all.
#include "tests/dos/dosprogram.h"
#include "platform/dos/realmode.h"
#include "platform/files.h"

using namespace zolt;

extern "C" [[noreturn]] void dosMain() {
    char name[80];
    commandTail(name, sizeof name);
    static unsigned char screen[4004];
    for (int i = 0; i < 4000; ++i) screen[i] = farByte(0xB800, i);
    unsigned short cursor = farWord(0x40, 0x50);
    unsigned short shape = farWord(0x40, 0x60);
    screen[4000] = static_cast<unsigned char>(cursor);
    screen[4001] = static_cast<unsigned char>(cursor >> 8);
    screen[4002] = static_cast<unsigned char>(shape);
    screen[4003] = static_cast<unsigned char>(shape >> 8);
    int handle;
    bool written = fileCreate(name, handle) == dosOk && fileWrite(handle, screen, sizeof screen) == dosOk &&
                   fileClose(handle) == dosOk;
    exitProgram(written ? 0 : 1);
}

