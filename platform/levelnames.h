#pragma once

namespace zolt {

// The names the level display shows for the chosen episode, mission, map and
// skill; each game's row (platform/games.h) names its tables, and a map
// table holds as many names as its game has maps.

struct NameTable {
    const char* const* names;  // entry 1 at index 0
    int count;
    int capacity;  // the longest name the entry type holds

    // Entry `index` counted from 1; the empty text outside the table.
    const char* at(int index) const;
};

namespace levelnames {
constexpr const char* doomEpisodes[] = {
    "Knee Deep in the Dead", "The Shores of Hell", "Inferno", "Thy Flesh Consumed"};

constexpr const char* doomMissions[] = {
    "Hangar", "Nuclear Plant", "Toxin Refinery", "Command Control", "Phobos Lab",
    "Central Processing", "Computer Station", "Phobos Anomaly", "Military Base",

    "Daimos Anomaly", "Containment Area", "Refinery", "Deimos Lab", "Command Center",
    "Halls of the Damned", "Spawning Vats", "Tower of Babel", "Fortress of Mystery",

    "Hell keep", "Slough of Despair", "Pandemonium", "House of Pain", "Unholy Cathedral",
    "Mt. Erebus", "Limbo", "Dis", "Warrens",

    "Hell Beneath", "Perfect Hatred", "Sever the Wicked", "Unruly Evil", "They will Repent",
    "Against thee Wickedly", "And Hell followed", "Unto the Cruel", "Fear"};

constexpr const char* doomSkills[] = {
    "I'm too young to die", "Hey, not too rough", "Hurt me plenty", "Ultra-Violence",
    "NIGHTMARE"};

constexpr const char* doom2Maps[] = {
    "Entryway", "Underhalls", "The Gantlet", "The Focus", "The Waste Tunnels", "The Crusher",
    "Dead simple", "Tricks and Traps", "The Pit", "Refueling Base", "O' of Destruction",
    "The Factory", "Downtown", "The inmost Dens", "Industrial Zone", "Suburbs", "Tenements",
    "The Courtyard", "The Citadel", "Gotcha!", "Nirvana", "The Catacombs", "Barrels o' fun",
    "The Chasm", "Bloodfalls", "The abandoned Mines", "Monster Condo", "The spirit World",
    "The living End", "Icon of Sin", "Wolf\xE4nst\xE4in", "Grosse"};

constexpr const char* hereticEpisodes[] = {
    "City of the Damned", "Hell's Maw", "The Dome of D'Sparil", "The Ossuary",
    "The Stagmant Demesne", ""};

// Three names fill all 20 characters of their entries and end there.
constexpr const char* hereticMissions[] = {
    "Docks", "Dungeons", "Gatehouse", "Guard Tower", "Citadel", "Cathedral", "Crypts",
    "Hell's maw", "Graveyard",

    "Crater", "Lava Pits", "River of Fire", "Ice Grotto", "Catacombs", "Labyrinth",
    "great Hall", "Portals of Chaos", "Glacier",

    "Storehouse", "Ceespool", "Confluence", "azure Fortress", "ophidian Lair",
    "Halls of Fear", "Chasm", "D'sparil's keep", "Aquifer",

    "Catafalque", "Blockhouse", "Ambulatory", "Sepulcher", "Great Stair",
    "Halls of the Apostat", "Ramparts of Perditio", "Shattered Bridge", "Mausoleum",

    "Ochre Cliffs", "Rapids", "Quay", "Courtyard", "Hydratyr", "Colonnade", "foetod manse",
    "Field of Judgement", "Skein of D'Sparil",

    " ", " ", " ", " ", " ", " ", " ", " ", " "};

constexpr const char* hereticSkills[] = {
    "Thou needeth a Wet-Nurse", "Yellowbellies-r-us", "Bringest them Oneth",
    "Thou art a Smite-Meister", "Black plague possesses thee"};

constexpr const char* fighterSkills[] = {"Squire", "Knight", "Warrior", "Berserker", "Titan"};
constexpr const char* clericSkills[] = {"Altar Boy", "Acolyte", "Priest", "Cardinal", "Pope"};
constexpr const char* mageSkills[] = {"Apprentia", "Enchanter", "Sorcerer", "Warlock",
                                      "Archimage"};

constexpr const char* hexenMaps[] = {
    "Winncoming Hall", "Seven Portals", "Guardian of Ice", "Guardian of Fire",
    "Guardian of Steel", "Bright Crucible", "Shadow Wood", "Darkmere", "Caves of Circe",
    "Wastelands", "Sacred Grove", "Hypostyle", "Heresiarch's Seminar", "Dragon Chapel",
    "Griffin Chapel", "Deathwind Chapel", "Orchand of Lamentati", "Silent Refectory",
    "Wolf Chapel", "Forsaken Outpost", "Castle of Grief", "Gibbet", "Effluvium", "Dungeons",
    "Desolate Garden", "Necropolis", "Zedek's Tomb", "Menelku's Tomb", "Traductus' Tomb",
    "Vivarium", "Dark Crucible"};

constexpr int lengthOf(const char* name) {
    int length = 0;
    while (name[length] != 0) ++length;
    return length;
}

// Every name fits the entry type of its table.
template <int Count>
constexpr bool fits(const char* const (&names)[Count], int capacity) {
    for (const char* name : names)
        if (lengthOf(name) > capacity) return false;
    return true;
}

template <int Count>
constexpr NameTable table(const char* const (&names)[Count], int capacity) {
    return NameTable{names, Count, capacity};
}

static_assert(fits(doomEpisodes, 25) && fits(doomMissions, 21) && fits(doomSkills, 25));
static_assert(fits(doom2Maps, 25) && fits(hexenMaps, 20));
static_assert(fits(hereticEpisodes, 25) && fits(hereticMissions, 20) &&
              fits(hereticSkills, 30));
static_assert(fits(fighterSkills, 9) && fits(clericSkills, 9) && fits(mageSkills, 9));
}  // namespace levelnames

// The mission tables hold entry 9 * (episode - 1) + mission.
inline constexpr NameTable doomEpisodeNames = levelnames::table(levelnames::doomEpisodes, 25);
inline constexpr NameTable doomMissionNames = levelnames::table(levelnames::doomMissions, 21);
inline constexpr NameTable doomSkillNames = levelnames::table(levelnames::doomSkills, 25);
inline constexpr NameTable doom2MapNames = levelnames::table(levelnames::doom2Maps, 25);
inline constexpr NameTable hereticEpisodeNames = levelnames::table(levelnames::hereticEpisodes, 25);
inline constexpr NameTable hereticMissionNames = levelnames::table(levelnames::hereticMissions, 20);
inline constexpr NameTable hereticSkillNames = levelnames::table(levelnames::hereticSkills, 30);
constexpr int hexenClasses = 3;
// In the order of the classes: Fighter, Cleric, Mage.
inline constexpr NameTable hexenSkillNames[hexenClasses] = {
    levelnames::table(levelnames::fighterSkills, 9), levelnames::table(levelnames::clericSkills, 9),
    levelnames::table(levelnames::mageSkills, 9)};
inline constexpr NameTable hexenMapNames = levelnames::table(levelnames::hexenMaps, 20);

static_assert(doomMissionNames.count == 36 && hereticMissionNames.count == 54);

}  // namespace zolt
