#pragma once
// Where the DOS command interpreter looks for the program of a command.

#include "platform/text.h"

namespace zolt {

// Whether the program is a file in the current directory or in one of the
// directories of PATH (separated by ";"): as it is named where the name has
// an extension, else as NAME.COM, NAME.EXE or NAME.BAT.
bool foundOnPath(const TextBase& program);

}  // namespace zolt
