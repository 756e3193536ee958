/*
 * Describes the switches of the misc pages as constant toggles and flips one per click. A
 * parameter toggle joins a setting to the command-line text it stands for; the yes/no toggles take
 * only a position and a setting. Positions repeat, as (66, 16) does for fast and noMouse, so the
 * caller has to tell the pages apart before choosing a function.
 */
#include "editors/gameswitches.h"
#include "editors/editfield.h"
#include "editors/toggle.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// This toggle and the next name each other as partner; a change to one side's setting or text must
// be made on both.
constexpr Toggle noMonsters =
    parameterToggle(43, 14, settings.noMonsters, "-NOMONSTERS", &settings.respawn, "-RESPAWN");
constexpr Toggle respawn =
    parameterToggle(66, 14, settings.respawn, "-RESPAWN", &settings.noMonsters, "-NOMONSTERS");
constexpr Toggle loadGame = parameterToggle(43, 15, settings.loadGame, "-LOADGAME");
constexpr Toggle fast = parameterToggle(66, 16, settings.fast, "-FAST");
constexpr Toggle noSfx = parameterToggle(43, 17, settings.noSfx, "-NOSFX");
constexpr Toggle noMusic = parameterToggle(43, 18, settings.noMusic, "-NOMUSIC");
constexpr Toggle noMouse = parameterToggle(66, 16, settings.noMouse, "-NOMOUSE");
constexpr Toggle noJoystick = parameterToggle(43, 17, settings.noJoy, "-NOJOY");
constexpr Toggle parameters = yesNoToggle(43, 14, settings.paramsEnabled);
constexpr Toggle pwads = yesNoToggle(66, 14, settings.pwadsEnabled);
}  // namespace

void switchNoMonsters() { flipToggle(noMonsters); }
void switchRespawn() { flipToggle(respawn); }
void switchLoadGame() { flipToggle(loadGame); }
// Leaves loadGame untouched; an empty entry becomes "0".
void editSavegameNumber() { editField(Field::savegameNumber); }
void switchFast() { flipToggle(fast); }
void switchNoSfx() { flipToggle(noSfx); }
void switchNoMusic() { flipToggle(noMusic); }
void switchNoMouse() { flipToggle(noMouse); }
void switchNoJoystick() { flipToggle(noJoystick); }
void switchParameters() { flipToggle(parameters); }
void switchPwads() { flipToggle(pwads); }

}  // namespace zolt
