#pragma once
// What the starts and the DOS shell share while they hand the machine over.

#include "platform/text.h"

namespace zolt {

// The main screen slides down out of sight, one black line every 20 ms.
void slideOut();

// At the cursor, light grey on black: the program name and why it did not
// start, then waits until a key is available and leaves it there for the
// main loop.
void reportStartFailure(const TextBase& program, int error);
// The same for a response file that could not be created or written whole.
void reportUnwrittenFile(const char* name);

}  // namespace zolt
