// A DOS machine has only the games' own executables, and no engine stands in
// for a missing one.
#include "platform/hostgame.h"
#include "platform/programs.h"
#include "platform/wadnames.h"

namespace zolt {

bool findHostGame(HostGame&) { return false; }

bool hostNamesAreUnix() { return false; }

void failureWords(TextBase& words) { words.clear(); }

// The DOS program shows the names the games are known by.
void startPlayedWads() {}
void addPlayedWad(const TextBase&) {}
bool wadLevelName(int, int, TextBase&) { return false; }

}  // namespace zolt
