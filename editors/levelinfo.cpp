#include "editors/levelinfo.h"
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

// A name left blank (" ") is no name: it takes no article either.
bool leftBlank(const char* name) { return name[0] == ' ' && name[1] == '\0'; }

// The mission's name from the played WADs, else the table's, with "The "
// before it where the game's names take one.
void writeMissionName(const GameRow& game) {
    int episode = numberOf(settings.episode);
    int mission = numberOf(settings.mission);
    Text<255> name;
    gotoXY(nameColumn, missionRow);
    if (wadLevelName(episode, mission, name)) {
        name.truncate(game.missionNames->capacity);
        writeText(name);
        return;
    }
    const char* own = game.missionNames->at(missionIndex());
    if (game.missionArticles && takesArticle(episode, mission) && !leftBlank(own))
        writeText("The ");
    writeText(own);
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

// A game with classes names the skill of its class, or of each class in
// turn for a random one.
void writeSkillName(const GameRow& game) {
    int skill = numberOf(settings.skill);
    gotoXY(nameColumn, skillRow);
    if (!game.classes) {
        writeText(game.skillNames->at(skill));
        return;
    }
    if (holds(settings.hexenClass, HexenClass::random)) {
        for (int hexenClass = 0; hexenClass < hexenClasses; ++hexenClass) {
            if (hexenClass > 0) writeChar('/');
            writeText(game.skillNames[hexenClass].at(skill));
        }
        return;
    }
    int hexenClass = placeOf<HexenClass>(settings.hexenClass);
    if (hexenClass >= 0 && hexenClass < hexenClasses) writeText(game.skillNames[hexenClass].at(skill));
}
}  // namespace

void showLevelInfo() {
    setTextColor(lightCyan);
    blankDisplay();
    tellPlayedWads();
    const GameRow& row = game();
    if (row.mapCount != 0) relabelForMaps();
    if (row.skillNames == nullptr) {  // no game yet
        setTextColor(valueColor);
        return;
    }
    if (row.episodes != 0) {
        writeAt(nameColumn, episodeRow, row.episodeNames->at(numberOf(settings.episode)));
        writeMissionName(row);
    }
    if (row.mapCount != 0) {
        int map = numberOf(settings.mapNumber);
        writeLevelName(missionRow, *row.mapNames, map, 0, map);
    }
    writeSkillName(row);
    setTextColor(valueColor);
}

}  // namespace zolt
