/*
 * Passes clicks on the level rows to the digit chooser, with showLevelInfo to follow.
 */
#include "editors/levelchoice.h"
#include "editors/digitrows.h"
#include "editors/levelinfo.h"
#include "platform/mouse.h"
#include "settings/games.h"

namespace zolt {

void chooseEpisode() {
    // Built at each click, since column and digit count depend on the current game.
    DigitRow row = episodeRow(game());
    chooseDigitAt({&row, 1}, 0, mouseCol, showLevelInfo);
}

void chooseFirstMissions() { chooseDigitAt(missions, 0, mouseCol, showLevelInfo); }
void chooseLaterMissions() { chooseDigitAt(missions, 1, mouseCol, showLevelInfo); }
void chooseSkill() { chooseDigitAt(skills, 0, mouseCol, showLevelInfo); }

}  // namespace zolt
