#include "editors/levelinfo.h"
#include "editors/levelnames.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/wadnames.h"
#include "settings/games.h"
#include "settings/pwadpath.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "settings/values.h"

namespace zolt {

namespace {
constexpr int nameColumn = 13;
constexpr int nameWidth = 27;
constexpr int episodeRow = 17;
constexpr int missionRow = 18;
constexpr int skillRow = 19;

// The numeric value of a setting; 0 when it is no number, which no table has
// an entry for.
int numberOf(const TextBase& value) {
    long number = 0;
    return value.toNumber(number) && number <= 255 ? static_cast<int>(number) : 0;
}

int missionIndex() { return 9 * (numberOf(settings.episode) - 1) + numberOf(settings.mission); }

// The PWADs played, for the names they give the levels.
void tellPlayedWads() {
    startPlayedWads();
    if (!holds(settings.pwadsEnabled, Enabled::yes)) return;
    for (int slot = 0; slot < pwadSlots; ++slot) {
        if (settings.pwadName[slot].isEmpty() || settings.pwadAsRead[slot]) continue;
        Text<255> path;
        joinPwadPath(settings.pwadDir[slot], settings.pwadName[slot], path);
        addPlayedWad(path);
    }
}

// The name the played WADs give the level where they give one, cut to the
// table's width; else the table's own.
void writeLevelName(int row, const NameTable& table, int index, int episode, int map) {
    Text<255> name;
    gotoXY(nameColumn, row);
    if (!wadLevelName(episode, map, name)) {
        writeText(table.at(index));
        return;
    }
    name.truncate(table.capacity);
    writeText(name);
}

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
    int mission = numberOf(settings.mission);
    Text<255> name;
    bool named = wadLevelName(episode, mission, name);
    gotoXY(nameColumn, missionRow);
    if (named) {
        name.truncate(hereticMissionNames.capacity);
        writeText(name);
    } else {
        if (takesArticle(episode, mission)) writeText("The ");
        writeText(hereticMissionNames.at(missionIndex()));
    }
    writeAt(nameColumn, skillRow, hereticSkillNames.at(numberOf(settings.skill)));
    // The last episode has no names: blank its article too.
    if (episode == 6 && !named) writeAt(nameColumn, missionRow, "   ");
}

void showDoomLevel() {
    writeAt(nameColumn, episodeRow, doomEpisodeNames.at(numberOf(settings.episode)));
    writeLevelName(missionRow, doomMissionNames, missionIndex(), numberOf(settings.episode),
                   numberOf(settings.mission));
    writeAt(nameColumn, skillRow, doomSkillNames.at(numberOf(settings.skill)));
}

// The map games have no episode: their labels say so.
void relabelForMaps() {
    setTextColor(yellow);
    gotoXY(3, episodeRow);
    writeRepeated(' ', 9);
    writeAt(3, missionRow, "Level   :");
    writeAt(3, skillRow, "Skill   :");
    setTextColor(lightCyan);
}

void showDoom2Level() {
    int map = numberOf(settings.mapNumber);
    writeLevelName(missionRow, doom2MapNames, map, 0, map);
    writeAt(nameColumn, skillRow, doomSkillNames.at(numberOf(settings.skill)));
}

void showHexenSkill() {
    int skill = numberOf(settings.skill);
    gotoXY(nameColumn, skillRow);
    if (holds(settings.hexenClass, HexenClass::random)) {
        for (int hexenClass = 0; hexenClass < hexenClasses; ++hexenClass) {
            if (hexenClass > 0) writeChar('/');
            writeText(hexenSkillNames[hexenClass].at(skill));
        }
        return;
    }
    int hexenClass = placeOf<HexenClass>(settings.hexenClass);
    if (hexenClass >= 0 && hexenClass < hexenClasses) writeText(hexenSkillNames[hexenClass].at(skill));
}

void showHexenLevel() {
    int map = numberOf(settings.mapNumber);
    writeLevelName(missionRow, hexenMapNames, map, 0, map);
    showHexenSkill();
}
}  // namespace

void showLevelInfo() {
    setTextColor(lightCyan);
    blankDisplay();
    tellPlayedWads();
    const GameRow& row = game();
    if (row.mapCount != 0) relabelForMaps();
    switch (row.levelNames) {
    case LevelNameSet::none: break;
    case LevelNameSet::doom: showDoomLevel(); break;
    case LevelNameSet::heretic: showHereticLevel(); break;
    case LevelNameSet::doom2: showDoom2Level(); break;
    case LevelNameSet::hexen: showHexenLevel(); break;
    }
    setTextColor(valueColor);
}

}  // namespace zolt
