// A DOS machine has only the games' own executables, and no engine stands in
// for a missing one.
#include "platform/hostgame.h"
#include "platform/programs.h"

namespace zolt {

bool findHostGame(HostGame&) { return false; }

bool hostNamesAreUnix() { return false; }

bool hostSaves(HostSaves&) { return false; }

bool isHostIwad(const TextBase&, const TextBase&) { return false; }

bool hostEngineName(TextBase&) { return false; }

bool chooseNextHostEngine() { return false; }

void failureWords(TextBase& words) { words.clear(); }

}  // namespace zolt
