#pragma once
// The outside programs run through the command interpreter: the DOS shell,
// the editor on MODEM.CFG and the game's own SETUP.EXE. Each gives the main
// screen back as it was.

#include "platform/text.h"

namespace zolt {

// An interactive command interpreter; afterwards the current drive and
// directory are `startDirectory` again, wherever the user went.
void dosShell(const TextBase& startDirectory);
void editModemConfig();
// Also resets the mouse driver, which the setup program may have changed.
void idSetup();

}  // namespace zolt
