/*
 * Asks DOS for the date and unpacks its registers: DX = 0C1Fh is month 12, day 31.
 */
#include "platform/dos.h"
#include "platform/dos/realmode.h"

namespace zolt {

Date today() {
    Registers r{0x2A00, 0, 0, 0, 0, 0};
    callDos(r);
    return Date{r.cx, r.dx >> 8, r.dx & 0xFF};
}

}  // namespace zolt
