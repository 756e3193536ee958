// Level names from the WADs a hosted ZOLT plays: the IWAD of a host game and
// the PWADs played.
#include "platform/hostgame.h"
#include "platform/posix/dosnames.h"
#include "platform/posix/sourceports.h"
#include "platform/posix/wadlevels.h"
#include "platform/wadnames.h"

#include <strings.h>
#include <vector>

namespace zolt {

namespace {
// Keeps each file together with the prefix its DEHACKED strings are looked up under, as the reader
// needs both.
struct Wad {
    std::string path;
    std::string mapPrefix;
};

// Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path comes back.
std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The IWADs whose maps DEHACKED names under strings of their own.
std::string mapPrefixOf(const std::string& iwad) {
    if (strcasecmp(baseName(iwad).c_str(), "plutonia.wad") == 0) return "PHUSTR_";
    if (strcasecmp(baseName(iwad).c_str(), "tnt.wad") == 0) return "THUSTR_";
    return "HUSTR_";
}

std::vector<std::string> playedPwads;

// The IWAD goes first so that names from the PWADs, read after it, replace its own. PWADs share
// the IWAD's prefix, or HUSTR_ when no host game plays.
std::vector<Wad> wadsPlayed() {
    std::vector<Wad> wads;
    std::string prefix = "HUSTR_";
    const PortGame& game = currentPortGame();
    if (hostGamePlays && game.facts != nullptr) {
        prefix = mapPrefixOf(game.iwad);
        wads.push_back({game.iwad, prefix});
    }
    for (const std::string& pwad : playedPwads) wads.push_back({hostPath(pwad), prefix});
    return wads;
}

// Reads the WADs again only when the list of paths differs from the last one read. An empty list
// matches the initial empty key and gives the empty map.
const LevelNames& currentNames() {
    static std::string readFor;
    static LevelNames names;
    std::vector<Wad> wads = wadsPlayed();
    std::string key;
    for (const Wad& wad : wads) key += wad.path + '\n';
    if (key == readFor) return names;
    readFor = key;
    names.clear();
    for (const Wad& wad : wads) wadLevelNames(wad.path, wad.mapPrefix, names);
    return names;
}
}  // namespace

void startPlayedWads() { playedPwads.clear(); }

void addPlayedWad(const TextBase& path) { playedPwads.emplace_back(path.data(), path.length()); }

bool wadLevelName(int episode, int map, TextBase& name) {
    const LevelNames& names = currentNames();
    auto found = names.find({episode, map});
    if (found == names.end()) return false;
    std::string shown = cp437FromUtf8(found->second);
    // The limit of 255 counts bytes after the conversion to CP437, not UTF-8 bytes.
    name.assign(shown.data(), static_cast<int>(shown.size() < 255 ? shown.size() : 255));
    return true;
}

}  // namespace zolt
