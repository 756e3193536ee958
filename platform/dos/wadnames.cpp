// The DOS program shows the names the games are known by: it reads no WAD.
#include "platform/wadnames.h"

namespace zolt {

void startPlayedWads() {}
void addPlayedWad(const TextBase&) {}
bool wadLevelName(int, int, TextBase&) { return false; }

}  // namespace zolt
