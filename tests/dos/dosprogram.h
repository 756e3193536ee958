#pragma once
// What every small test program for DOS shares: its command tail as ASCIZ
// (without the blank DOS puts in front and the closing CR) and its end.

namespace zolt {

void commandTail(char* buffer, int size);
[[noreturn]] void exitProgram(int code);

}  // namespace zolt
