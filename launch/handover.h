#pragma once
// What the starts and the DOS shell share while they hand the machine over.

#include "platform/startfailure.h"  // the messages of a start that failed
#include "platform/text.h"

namespace zolt {

// The main screen slides down out of sight, one black line every 20 ms.
void slideOut();

// Back to the start directory after a program, which may have ended in
// another one (a game, EDIT or SETUP can change it): the files ZOLT reads
// and writes later are there. Where it is gone, ZOLT stays where it is.
void returnToStartDir();

// After a command of the interpreter, which answered `started`: where it
// ran but could not have found the program, whose message then stands on
// the screen, ZOLT says so too and waits for a key. An interpreter that did
// not start is not reported.
void reportWhereNotFound(int started, const char* program);

}  // namespace zolt
