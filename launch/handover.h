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

}  // namespace zolt
