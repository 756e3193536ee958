// Ctrl-Break, as the BIOS reports it through INT 1Bh (see handlers.s).
#include "platform/backend.h"

namespace zolt {

extern "C" bool takeBreakSeen();

bool backendBreakPressed() { return takeBreakSeen(); }

}  // namespace zolt
