#pragma once
// The messages of a program that did not start, shown where it would have
// run: by the starts, and on Unix also for the programs of the command
// interpreter's commands, which ZOLT carries out itself there.

#include "platform/text.h"

namespace zolt {

// At the cursor, light grey on black: the program name and why it did not
// start, then waits until a key is available and leaves it there for the
// main loop.
void reportStartFailure(const TextBase& program, int error);
// The same, on a line of its own below the program's last screen, for a
// program that ended with an exit code other than 0.
void reportFailedEnd(const TextBase& program, int exitCode);
// The same for a file that could not be created or written whole.
void reportUnwrittenFile(const char* name);

}  // namespace zolt
