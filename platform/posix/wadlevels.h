#pragma once
// Level names from a WAD's own lumps: DEHACKED's strings, UMAPINFO and
// MAPINFO. A WAD's directory is a 12-byte header ("IWAD" or "PWAD", the
// number of lumps, the directory's offset) and 16 bytes for each lump (its
// offset, its size, its name in 8 bytes).

#include <map>
#include <string>
#include <utility>

namespace zolt {

// Keyed by episode and map; episode 0 for the games that number their maps.
using LevelNames = std::map<std::pair<int, int>, std::string>;

// The DEHACKED lines "HUSTR_E1M1 = ..." and "HUSTR_5 = ..." (PHUSTR_ and
// THUSTR_ for the IWADs that use those), without the "MAP05: " the names
// begin with.
void dehackedLevelNames(const std::string& text, const std::string& mapPrefix, LevelNames& names);
// UMAPINFO's "MAP MAP05 { levelname = "..." }".
void umapinfoLevelNames(const std::string& text, LevelNames& names);
// MAPINFO's "map 5 "NAME"" and "map MAP05 "Name"".
void mapinfoLevelNames(const std::string& text, LevelNames& names);

// The bytes of name lumps read of one WAD at most, so that no WAD costs
// more than about this much text: UMAPINFO first, then MAPINFO, then
// DEHACKED, each as far as the rest reaches, cut after its last whole line
// there. Hand-written lumps are a few KB; a large DEHACKED patch some 100.
constexpr unsigned long nameLumpBudget = 256 * 1024;

// Every level name of the WAD at the host path, added to `names` over what
// is there (UMAPINFO before MAPINFO before DEHACKED); false when it is no
// WAD that can be read.
bool wadLevelNames(const std::string& path, const std::string& mapPrefix, LevelNames& names);

}  // namespace zolt
