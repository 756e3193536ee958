// SETDATE.EXE YEAR MONTH DAY: sets the DOS date (INT 21h function 2Bh).
// Exit code 1 when DOS refuses the date.
#include "platform/dos/realmode.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

namespace {
const char* readNumber(const char* at, unsigned short& value) {
    while (*at == ' ') ++at;
    value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) value = static_cast<unsigned short>(value * 10 + (*at - '0'));
    return at;
}
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    char tail[64];
    commandTail(tail, sizeof tail);
    unsigned short year, month, day;
    readNumber(readNumber(readNumber(tail, year), month), day);
    Registers r{0x2B00, 0, year, static_cast<unsigned short>(month << 8 | day), 0, 0};
    callDos(r);
    exitProgram((r.ax & 0xFF) == 0 ? 0 : 1);
}
