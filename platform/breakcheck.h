#pragma once

namespace zolt {

// Ctrl-Break checking. While it is on, a Ctrl-Break seen at the next screen or
// keyboard operation empties the keyboard buffer, writes "^C" and a line break
// and ends the program with exit code 255.

// Switching it off first honours a Ctrl-Break pressed while it was on.
void setBreakChecking(bool on);
void checkBreak();
// For the operations that take time without drawing (the fade steps): looks
// only while checking is on.
void checkBreakWhileOn();

}  // namespace zolt
