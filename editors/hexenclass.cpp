#include "editors/hexenclass.h"
#include "editors/valuefield.h"
#include "editors/levelinfo.h"
#include "platform/screen.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int classColumn = hexenClassCell.column;
constexpr int classRow = hexenClassCell.row;

// A random class is offered in a deathmatch only.
constexpr Ring<HexenClass> cooperativeClasses = {
    {HexenClass::cleric, HexenClass::mage, HexenClass::fighter, HexenClass::fighter}};
constexpr Ring<HexenClass> deathmatchClasses = {
    {HexenClass::cleric, HexenClass::mage, HexenClass::random, HexenClass::fighter}};
}  // namespace

void stepHexenClass() {
    stepValue(classColumn, classRow, settings.hexenClass,
              holds(settings.gameType, GameType::cooperative) ? cooperativeClasses
                                                              : deathmatchClasses);
    showLevelInfo();
}

void leaveRandomClass() {
    if (!game().classes || !holds(settings.hexenClass, HexenClass::random)) return;
    store(settings.hexenClass, HexenClass::fighter);
    writeShown<HexenClass>(classColumn, classRow, settings.hexenClass);
    showLevelInfo();
}

}  // namespace zolt
