#pragma once

namespace zolt {

// Called by the mouse and keyboard services at every query that starts a
// polling pass (the pointer column, the keyboard), before they answer, and
// before a key read that waits: the point at which a scripted test build
// feeds its next input. Called once more at the start, before the program's
// first operation, for the keys and Ctrl-Break that are there from the
// start. ZOLT.EXE itself has nothing to do there.
enum class InputQuery { start, pointer, keyboard, keyWait };
void inputPolled(InputQuery query);
// Whether a key read has given the 0 of an extended key and holds its scan
// code for the next read.
bool scanCodeHeld();

}  // namespace zolt
