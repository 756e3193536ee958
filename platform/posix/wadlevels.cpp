#include "platform/posix/wadlevels.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace zolt {

namespace {
// Bounds the memory taken on the header's word: 65536 entries of 16 bytes are 1 MiB.
constexpr std::uint32_t mostLumps = 1 << 16;

std::string trimmed(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool number(const std::string& text, int& value) {
    // At most three digits keep the value under 1000, so it cannot overflow. Leading zeros are
    // fine: "05" gives 5.
    if (text.empty() || text.size() > 3) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "E1M1" or "MAP05" as episode and map.
bool levelLabel(const std::string& label, int& episode, int& map) {
    std::string text = upper(label);
    // Exactly four characters are required, so "E1M10" is no label.
    if (text.size() == 4 && text[0] == 'E' && text[2] == 'M' && std::isdigit(static_cast<unsigned char>(text[1])) &&
        std::isdigit(static_cast<unsigned char>(text[3]))) {
        episode = text[1] - '0';
        map = text[3] - '0';
        return true;
    }
    episode = 0;
    // substr runs only after "MAP" has matched, so the text has at least the three characters it
    // skips.
    return text.compare(0, 3, "MAP") == 0 && number(text.substr(3), map);
}

// "MAP05: Sludge Burrow" and "C1M1: Outer Prison" shown without their label:
// a short word of letters and digits that ends in a digit.
std::string withoutLabel(const std::string& name) {
    size_t colon = name.find(": ");
    // The colon's index is the label's length, at most 6. "MAP05: Sludge Burrow" has it at 5 and
    // loses the label; "Hell 2: Gate" passes this test and the digit test, but keeps its text
    // because of the blank.
    if (colon == std::string::npos || colon == 0 || colon > 6) return name;
    if (!std::isdigit(static_cast<unsigned char>(name[colon - 1]))) return name;
    for (size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return name;
    return trimmed(name.substr(colon + 2));
}

void put(LevelNames& names, int episode, int map, const std::string& name) {
    std::string shown = trimmed(name);
    // A blank name is ignored, so it cannot wipe out one found before.
    if (!shown.empty()) names[{episode, map}] = shown;
}

// The words of a MAPINFO-like text: quoted strings whole, "{", "}" and "="
// on their own, "//" comments and ";" comments left out.
std::vector<std::string> words(const std::string& text, std::vector<bool>& quoted) {
    std::vector<std::string> result;
    // `quoted` runs parallel to the result, so that the parsers can tell the keyword MAP from a
    // level titled "map".
    quoted.clear();
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++i;
        } else if (c == ';' || (c == '/' && i + 1 < text.size() && text[i + 1] == '/')) {
            // The index stops on the line break itself, which the next round skips as a blank.
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '"') {
            size_t end = text.find('"', i + 1);
            // A string that is never closed runs to the end of the text; i then passes the size
            // and the loop ends.
            if (end == std::string::npos) end = text.size();
            result.push_back(text.substr(i + 1, end - i - 1));
            quoted.push_back(true);
            i = end + 1;
        } else if (c == '{' || c == '}' || c == '=') {
            result.push_back(std::string(1, c));
            quoted.push_back(false);
            ++i;
        } else {
            size_t end = i;
            // The word also ends at punctuation, so `levelname="X"` gives three words. The first
            // character is none of the stops, so each round moves on.
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   std::string("{}=\",;").find(text[end]) == std::string::npos)
                ++end;
            result.push_back(text.substr(i, end - i));
            quoted.push_back(false);
            i = end;
        }
    }
    return result;
}

struct Lump {
    std::uint32_t offset, size;
    std::string name;
};

std::uint32_t little(const unsigned char* bytes) {
    // The top byte is widened to unsigned first, as shifting 128 or more by 24 would not fit an
    // int. The bytes 16, 1, 0, 0 give 16 + 256 = 272.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool directory(std::ifstream& file, std::vector<Lump>& lumps) {
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    std::string kind(reinterpret_cast<char*>(header), 4);
    if (kind != "IWAD" && kind != "PWAD") return false;
    std::uint32_t count = little(header + 4), at = little(header + 8);
    // The count comes from the file, so it is checked before it sizes the buffer.
    if (count > mostLumps) return false;
    file.seekg(at);
    std::vector<unsigned char> entries(count * 16);
    if (count > 0 && !file.read(reinterpret_cast<char*>(entries.data()), entries.size())) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        // An entry is 16 bytes: the offset at 0, the size at 4 and the name at 8.
        const unsigned char* entry = &entries[i * 16];
        std::string name(reinterpret_cast<const char*>(entry + 8), 8);
        // A name of eight characters has no zero to end it; find then answers npos and the whole
        // field is kept.
        name = upper(name.substr(0, name.find('\0')));
        lumps.push_back({little(entry), little(entry + 4), name});
    }
    return true;
}

// The last lump of the name, as the engines take the last one, as far as
// the bytes `left` reach: a longer one is cut after its last whole line
// there, and the bytes read are taken from `left`.
bool lumpText(std::ifstream& file, const std::vector<Lump>& lumps, const char* name, std::string& text,
              std::uint32_t& left) {
    text.clear();
    for (auto lump = lumps.rbegin(); lump != lumps.rend(); ++lump) {
        if (lump->name != name) continue;
        std::uint32_t size = lump->size < left ? lump->size : left;
        text.assign(size, '\0');
        file.clear();
        file.seekg(lump->offset);
        if (!file.read(text.data(), size)) {
            text.clear();
            return false;
        }
        left -= size;
        if (size < lump->size) {
            size_t lastLine = text.find_last_of('\n');
            text.erase(lastLine == std::string::npos ? 0 : lastLine + 1);
        }
        return true;
    }
    return false;
}
}  // namespace

void dehackedLevelNames(const std::string& text, const std::string& mapPrefix, LevelNames& names) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The line is split at its first "=", so a name may hold further ones.
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = upper(trimmed(line.substr(0, equals)));
        std::string name = withoutLabel(trimmed(line.substr(equals + 1)));
        int episode = 0, map = 0;
        // Only the form with an episode is taken here: "HUSTR_E1M1" gives episode 1, map 1. Other
        // keys are tried against mapPrefix, which must be in capitals because the key is. With the
        // prefix "HUSTR_", "HUSTR_12" gives map 12.
        if (key.compare(0, 6, "HUSTR_") == 0 && levelLabel(key.substr(6), episode, map) && episode > 0)
            put(names, episode, map, name);
        else if (key.compare(0, mapPrefix.size(), mapPrefix) == 0 && number(key.substr(mapPrefix.size()), map))
            put(names, 0, map, name);
    }
}

void umapinfoLevelNames(const std::string& text, LevelNames& names) {
    std::vector<bool> quoted;
    std::vector<std::string> all = words(text, quoted);
    int episode = 0, map = 0;
    bool inMap = false;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!quoted[i] && upper(all[i]) == "MAP" && i + 1 < all.size())
            inMap = levelLabel(all[++i], episode, map);
        else if (!quoted[i] && all[i] == "}")
            inMap = false;
        else if (inMap && !quoted[i] && upper(all[i]) == "LEVELNAME" && i + 2 < all.size() &&
                 all[i + 1] == "=" && quoted[i + 2])
            put(names, episode, map, all[i + 2]);
    }
}

void mapinfoLevelNames(const std::string& text, LevelNames& names) {
    std::vector<bool> quoted;
    std::vector<std::string> all = words(text, quoted);
    for (size_t i = 0; i + 2 < all.size(); ++i) {
        // The title must be quoted and come straight after the label: `MAP 5 "Name"` is taken,
        // while a bare word in that place leaves the entry out.
        if (quoted[i] || upper(all[i]) != "MAP" || !quoted[i + 2]) continue;
        int episode = 0, map = 0;
        // Both `MAP 5` and `MAP MAP05` give episode 0, map 5.
        if (number(all[i + 1], map) || levelLabel(all[i + 1], episode, map))
            put(names, episode, map, all[i + 2]);
    }
}

bool wadLevelNames(const std::string& path, const std::string& mapPrefix, LevelNames& names) {
    // A FIFO or a device named in ZOLT.CFG would block the read or never end.
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream file(path, std::ios::binary);
    std::vector<Lump> lumps;
    if (!file || !directory(file, lumps)) return false;
    // The budget goes first to the lumps whose names count most.
    std::uint32_t left = nameLumpBudget;
    std::string umapinfo, mapinfo, dehacked;
    lumpText(file, lumps, "UMAPINFO", umapinfo, left);
    lumpText(file, lumps, "MAPINFO", mapinfo, left);
    lumpText(file, lumps, "DEHACKED", dehacked, left);
    LevelNames own;
    dehackedLevelNames(dehacked, mapPrefix, own);
    mapinfoLevelNames(mapinfo, own);
    umapinfoLevelNames(umapinfo, own);
    for (const auto& [level, name] : own) names[level] = name;
    return true;
}

}  // namespace zolt
