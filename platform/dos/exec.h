#pragma once

namespace zolt {

// Starting a program through DOS. The program's block has been shrunk to what
// it uses at start-up, so the started program gets the rest of conventional
// memory; it sees this program's environment.

// Runs the program at `path` (ASCIZ) with the command tail (ASCIZ, at most
// 126 characters, passed as DOS wants it: length, text, CR). Answers 0 when
// it ran, else the DOS error code (2 file not found, 8 not enough memory...).
// With `swapOut`, the image is swapped out for its time where it can be
// (swap.h); no interrupt vector may point into ZOLT then.
int executeProgram(const char* path, const char* tail, bool swapOut = false);
// The exit code of the program that ran last.
int lastExitCode();
// How many programs have been started so far.
unsigned programsStarted();

}  // namespace zolt
