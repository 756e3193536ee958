// Level names from the WADs a hosted ZOLT plays: the IWAD of a host game and
// the PWADs played.
#include "platform/hostgame.h"
#include "platform/posix/dosnames.h"
#include "platform/posix/sourceports.h"
#include "platform/posix/wadlevels.h"
#include "platform/wadnames.h"

#include <map>
#include <strings.h>
#include <sys/stat.h>
#include <utility>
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

// What one WAD names, kept while the file keeps its size and modification
// time: a change of the list reads only the WADs it brings.
struct ReadWad {
    off_t size;
    timespec modified;
    LevelNames names;
};
std::map<std::pair<std::string, std::string>, ReadWad> readWads;

bool unchanged(const ReadWad& read, const struct stat& now) {
    return read.size == now.st_size && read.modified.tv_sec == now.st_mtim.tv_sec &&
           read.modified.tv_nsec == now.st_mtim.tv_nsec;
}

// False, and the WAD forgotten, where it cannot be looked at.
const LevelNames* namesOf(const Wad& wad, bool& reread) {
    auto key = std::make_pair(wad.path, wad.mapPrefix);
    struct stat now;
    if (stat(wad.path.c_str(), &now) != 0) {
        reread = reread || readWads.erase(key) > 0;
        return nullptr;
    }
    auto found = readWads.find(key);
    if (found != readWads.end() && unchanged(found->second, now)) return &found->second.names;
    ReadWad& read = readWads[key];
    read.size = now.st_size;
    read.modified = now.st_mtim;
    read.names.clear();
    wadLevelNames(wad.path, wad.mapPrefix, read.names);
    reread = true;
    return &read.names;
}

const LevelNames& currentNames() {
    static std::string readFor;
    static LevelNames names;
    std::vector<Wad> wads = wadsPlayed();
    std::string key;
    for (const Wad& wad : wads) key += wad.path + '\n';
    std::vector<const LevelNames*> each;
    bool reread = false;
    for (const Wad& wad : wads) each.push_back(namesOf(wad, reread));
    if (key == readFor && !reread) return names;
    readFor = key;
    names.clear();
    for (const LevelNames* own : each)
        if (own != nullptr)
            for (const auto& [level, name] : *own) names[level] = name;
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
