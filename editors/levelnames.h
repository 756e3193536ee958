#pragma once

namespace zolt {

// The names the level display shows for the chosen episode, mission, map and
// skill, one set per game. The map tables also fix how many maps a game has.

struct NameTable {
    const char* const* names;  // entry 1 at index 0
    int count;
    int capacity;  // the longest name the entry type holds

    // Entry `index` counted from 1; the empty text outside the table.
    const char* at(int index) const;
};

extern const NameTable doomEpisodeNames;
extern const NameTable doomMissionNames;  // entry 9 * (episode - 1) + mission
extern const NameTable doomSkillNames;    // DOOM and DOOM 2
extern const NameTable doom2MapNames;
extern const NameTable hereticEpisodeNames;
extern const NameTable hereticMissionNames;  // entry 9 * (episode - 1) + mission
extern const NameTable hereticSkillNames;

constexpr int hexenClasses = 3;
// Fighter ("-CLASS 0"), Cleric ("-CLASS 1"), Mage ("-CLASS 2").
extern const NameTable hexenSkillNames[hexenClasses];
extern const NameTable hexenMapNames;

}  // namespace zolt
