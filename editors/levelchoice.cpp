#include "editors/levelchoice.h"
#include "editors/choicerow.h"
#include "editors/levelinfo.h"
#include "platform/mouse.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr ChoiceRowTexts missionTexts = {"    1  2  3  4 ", " 5  6  7  8  9 "};

constexpr DigitRow hereticEpisodes = {22, 39, 8, '1', 6, 22, 8,
                                      {" 1  2  3  4  5  6 "}, &settings.episode, showLevelInfo};
constexpr DigitRow doomEpisodes = {28, 39, 8, '1', 4, 28, 8,
                                   {" 1  2  3  4 "}, &settings.episode, showLevelInfo};
constexpr DigitRow firstMissions = {28, 39, 10, '1', 4, 25, 10,
                                    missionTexts, &settings.mission, showLevelInfo};
constexpr DigitRow laterMissions = {25, 39, 11, '5', 5, 25, 10,
                                    missionTexts, &settings.mission, showLevelInfo};
constexpr DigitRow skills = {25, 39, 13, '1', 5, 25, 13,
                             {" 1  2  3  4  5 "}, &settings.skill, showLevelInfo};
}  // namespace

void chooseHereticEpisode() { chooseDigitAt(hereticEpisodes, mouseCol); }
void chooseDoomEpisode() { chooseDigitAt(doomEpisodes, mouseCol); }
void chooseFirstMissions() { chooseDigitAt(firstMissions, mouseCol); }
void chooseLaterMissions() { chooseDigitAt(laterMissions, mouseCol); }
void chooseSkill() { chooseDigitAt(skills, mouseCol); }

}  // namespace zolt
