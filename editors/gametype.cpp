#include "editors/gametype.h"
#include "editors/valuefield.h"
#include "editors/hexenclass.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr Ring<GameType> withDeathmatch = {
    {GameType::deathmatch, GameType::altDeath, GameType::cooperative}};
// The plain deathmatch is not offered, but a value read from a file still
// steps on.
constexpr Ring<GameType> altDeathOnly = {
    {GameType::altDeath, GameType::altDeath, GameType::cooperative}};

const Ring<GameType>& gameTypeRing() {
    return game().gameTypes == GameTypes::withDeathmatch ? withDeathmatch : altDeathOnly;
}
}  // namespace

void stepGameType() {
    if (!stepValue(gameTypeCell.column, gameTypeCell.row, settings.gameType, gameTypeRing())) return;
    if (holds(settings.gameType, GameType::cooperative)) leaveRandomClass();
}

}  // namespace zolt
