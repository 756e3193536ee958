/*
 * Steps the game type through the ring that fits the current game and draws the new name. A step
 * into the cooperative game also takes back a random class, which that game does not offer.
 */
#include "editors/gametype.h"
#include "editors/cyclefield.h"
#include "editors/hexenclass.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr RingStep doomGameTypes[] = {
    {"-COOPERATIVE", "-DEATHMATCH", "    DeathMatch"},
    {"-DEATHMATCH", "-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"},
    {"-DEATHMATCH -ALTDEATH", "-COOPERATIVE", "   Cooperative"}};
// The plain deathmatch is not offered, but a value read from a file still
// steps on.
constexpr RingStep altDeathGameTypes[] = {
    {"-COOPERATIVE", "-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"},
    {"-DEATHMATCH", "-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"},
    {"-DEATHMATCH -ALTDEATH", "-COOPERATIVE", "   Cooperative"}};

const Ring& gameTypeRing() {
    static constexpr Ring doom = ring(doomGameTypes);
    static constexpr Ring altDeath = ring(altDeathGameTypes);
    // Both rings are static, so the returned reference outlives the call.
    return game().gameTypes == GameTypes::withDeathmatch ? doom : altDeath;
}
}  // namespace

void stepGameType() {
    // A value outside the ring ends here, and the class stays as it is.
    if (!cycleField(25, 15, settings.gameType, gameTypeRing())) return;
    if (settings.gameType == "-COOPERATIVE") leaveRandomClass();
}

}  // namespace zolt
