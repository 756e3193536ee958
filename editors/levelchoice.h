#pragma once

namespace zolt {

// The episode, mission and skill digit rows of the game panel, for a click at
// mouseCol: each stores the digit and redraws the level names.
void chooseEpisode();         // the game's episodes, row 8
void chooseFirstMissions();   // missions 1-4, row 10
void chooseLaterMissions();   // missions 5-9, row 11
void chooseSkill();

}  // namespace zolt
