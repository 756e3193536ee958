/*
 * Steps the character class through one of two rings and corrects it when the game type changes.
 * The rings differ in what follows the Mage: the Fighter in the cooperative game, a random class
 * otherwise. Both functions refresh the level info after a change.
 */
#include "editors/hexenclass.h"
#include "editors/cyclefield.h"
#include "editors/levelinfo.h"
#include "platform/screen.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int classColumn = 32;
constexpr int classRow = 10;

// No step here leads to -RANDCLASS, but a setting that already holds it still moves on to the
// Fighter.
constexpr RingStep cooperativeClasses[] = {{"-CLASS 0", "-CLASS 1", " Cleric"},
                                           {"-CLASS 1", "-CLASS 2", "   Mage"},
                                           {"-CLASS 2", "-CLASS 0", "Fighter"},
                                           {"-RANDCLASS", "-CLASS 0", "Fighter"}};
constexpr RingStep deathmatchClasses[] = {{"-CLASS 0", "-CLASS 1", " Cleric"},
                                          {"-CLASS 1", "-CLASS 2", "   Mage"},
                                          {"-CLASS 2", "-RANDCLASS", " Random"},
                                          {"-RANDCLASS", "-CLASS 0", "Fighter"}};
}  // namespace

void stepHexenClass() {
    static constexpr Ring cooperative = ring(cooperativeClasses);
    static constexpr Ring deathmatch = ring(deathmatchClasses);
    cycleField(classColumn, classRow, settings.hexenClass,
               settings.gameType == "-COOPERATIVE" ? cooperative : deathmatch);
    // Runs even when the value was in no ring and nothing was stepped.
    showLevelInfo();
}

void leaveRandomClass() {
    // Games without classes return here, so nothing is drawn over their row 10.
    if (!game().classes || !(settings.hexenClass == "-RANDCLASS")) return;
    settings.hexenClass.assign("-CLASS 0");
    writeAt(classColumn, classRow, "Fighter");
    showLevelInfo();
}

}  // namespace zolt
