/*
 * Turns the episode, mission, map and skill settings into words on the screen. showLevelInfo
 * blanks the three name fields, changes the labels for a game with maps, and calls the one show
 * function that the game's row selects. Those functions read the stored texts as numbers and look
 * them up in the name tables, where a number without an entry yields no name.
 */
#include "editors/levelinfo.h"
#include "editors/levelnames.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int nameColumn = 13;
// Columns 13 to 39, just short of the network panel. The longest skill name, "Black plague
// possesses thee", fills all 27.
constexpr int nameWidth = 27;
constexpr int episodeRow = 17;
constexpr int missionRow = 18;
constexpr int skillRow = 19;

// The numeric value of a setting; 0 when it is no number, which no table has
// an entry for.
int numberOf(const TextBase& value) {
    long number = 0;
    // The limit is tested before the cast, so a large number is not cut down to a small one that
    // has an entry.
    return value.toNumber(number) && number <= 255 ? static_cast<int>(number) : 0;
}

// Nine missions to an episode, counted from 1: episode 2 mission 3 gives 9 * 1 + 3 = 12. An
// unreadable episode counts as 0 and gives at most 0 for missions up to 9, which has no entry.
int missionIndex() { return 9 * (numberOf(settings.episode) - 1) + numberOf(settings.mission); }

// Names differ in length, so the end of a longer old name would stay visible without this.
void blankDisplay() {
    for (int row = episodeRow; row <= skillRow; ++row) {
        gotoXY(nameColumn, row);
        writeRepeated(' ', nameWidth);
    }
}

// Episode 1 mission 8 and episode 3 mission 8 read wrong with "The " in front.
bool takesArticle(int episode, int mission) {
    return !(mission == 8 && (episode == 1 || episode == 3));
}

void showHereticLevel() {
    int episode = numberOf(settings.episode);
    writeAt(nameColumn, episodeRow, hereticEpisodeNames.at(episode));
    gotoXY(nameColumn, missionRow);
    if (takesArticle(episode, numberOf(settings.mission))) writeText("The ");
    writeText(hereticMissionNames.at(missionIndex()));
    writeAt(nameColumn, skillRow, hereticSkillNames.at(numberOf(settings.skill)));
    // The last episode has no names: blank its article too.
    if (episode == 6) writeAt(nameColumn, missionRow, "   ");
}

void showDoomLevel() {
    writeAt(nameColumn, episodeRow, doomEpisodeNames.at(numberOf(settings.episode)));
    writeAt(nameColumn, missionRow, doomMissionNames.at(missionIndex()));
    writeAt(nameColumn, skillRow, doomSkillNames.at(numberOf(settings.skill)));
}

// The map games have no episode: their labels say so.
void relabelForMaps() {
    setTextColor(yellow);
    gotoXY(3, episodeRow);
    // Nine blanks cover columns 3 to 11, the same width as the two labels below.
    writeRepeated(' ', 9);
    writeAt(3, missionRow, "Level   :");
    writeAt(3, skillRow, "Skill   :");
    setTextColor(lightCyan);
}

// Leaves the episode row blank and shares its skill names with DOOM.
void showDoom2Level() {
    writeAt(nameColumn, missionRow, doom2MapNames.at(numberOf(settings.mapNumber)));
    writeAt(nameColumn, skillRow, doomSkillNames.at(numberOf(settings.skill)));
}

// The position is the class index into hexenSkillNames, so both must keep the same order.
constexpr const char* hexenClassValues[hexenClasses] = {"-CLASS 0", "-CLASS 1", "-CLASS 2"};

void showHexenSkill() {
    int skill = numberOf(settings.skill);
    gotoXY(nameColumn, skillRow);
    if (settings.hexenClass == "-RANDCLASS") {
        // With a random class all three titles are shown: skill 1 gives "Squire/Altar
        // Boy/Apprentia", 26 characters of the 27 available.
        for (int hexenClass = 0; hexenClass < hexenClasses; ++hexenClass) {
            if (hexenClass > 0) writeChar('/');
            writeText(hexenSkillNames[hexenClass].at(skill));
        }
        return;
    }
    for (int hexenClass = 0; hexenClass < hexenClasses; ++hexenClass)
        if (settings.hexenClass == hexenClassValues[hexenClass])
            writeText(hexenSkillNames[hexenClass].at(skill));
}

void showHexenLevel() {
    writeAt(nameColumn, missionRow, hexenMapNames.at(numberOf(settings.mapNumber)));
    showHexenSkill();
}
}  // namespace

void showLevelInfo() {
    setTextColor(lightCyan);
    // Must come before the names, as it clears the rows they are written on.
    blankDisplay();
    const GameRow& row = game();
    if (row.mapCount != 0) relabelForMaps();
    switch (row.levelNames) {
    case LevelNames::none: break;
    case LevelNames::doom: showDoomLevel(); break;
    case LevelNames::heretic: showHereticLevel(); break;
    case LevelNames::doom2: showDoom2Level(); break;
    case LevelNames::hexen: showHexenLevel(); break;
    }
    setTextColor(valueColor);
}

}  // namespace zolt
