#pragma once

namespace zolt {

// Ctrl-Break checking. While it is on, a Ctrl-Break seen at the next screen or
// keyboard operation empties the keyboard buffer, writes "^C" and a line break
// and ends the program with exit code 255.

void setBreakChecking(bool on);
void checkBreak();

}  // namespace zolt
