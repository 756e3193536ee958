#include "platform/posix/listing.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

namespace zolt {

namespace {
// A change within this time after a read may carry the same time stamp as
// the directory had when it was read (time stamps move in coarse steps), so
// a listing read that soon after the directory's last change is not kept.
constexpr long long unsureNanoseconds = 100'000'000;

// Lookups that scan the names before an index of them is built: a scan
// compares only names of the same length, building the index costs as much
// as many scans, and a start or a screen looks up a few dozen names at most.
constexpr int scannedLookups = 32;

long long nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

struct Stamp {
    dev_t device;
    ino_t inode;
    long long modified, changed;
    bool operator==(const Stamp&) const = default;
};

bool stampOf(const std::string& directory, Stamp& stamp) {
    struct stat info;
    if (stat(directory.c_str(), &info) != 0) return false;
    stamp = Stamp{info.st_dev, info.st_ino, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
    return true;
}

long long wallClock() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

unsigned long reads = 0;

std::shared_ptr<Listing> readListing(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return nullptr;
    ++reads;
    std::vector<ListedEntry> entries;
    while (dirent* entry = readdir(dir)) entries.push_back({entry->d_name, entry->d_type});
    closedir(dir);
    return std::make_shared<Listing>(std::move(entries));
}

// The listings kept, each for as long as its directory keeps its stamp; one
// that is not settled only until the action it was read for is over. A few,
// for the game directory, a save directory and the IWAD directories of a
// start; the one used least lately makes room.
struct Kept {
    Stamp stamp;
    std::shared_ptr<const Listing> listing;
    bool settled;
    unsigned long used;
};
constexpr int keptListings = 4;
Kept kept[keptListings];
unsigned long uses = 0;

Kept& roomFor() {
    Kept* room = &kept[0];
    for (Kept& each : kept)
        if (each.listing == nullptr || each.used < room->used) room = &each;
    return *room;
}

char foldedCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string foldedName(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) c = foldedCase(c);
    return folded;
}

// Whether `name` is `folded` (in lower case) but for the case of its ASCII
// letters; most names differ in their length or first byte.
bool sameButCase(const std::string& name, const std::string& folded) {
    if (name.size() != folded.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (foldedCase(name[i]) != folded[i]) return false;
    return true;
}

bool settledAt(const Stamp& stamp, long long now) {
    return now - std::max(stamp.modified, stamp.changed) >= unsureNanoseconds;
}

// A name's first eight bytes as a number that orders as they do: most names
// of a large directory differ in them, so that a sort compares numbers
// rather than texts (a name holds no zero byte, so a short one still comes
// before the longer ones it begins).
std::uint64_t orderKey(const std::string& name) {
    std::uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
    return key;
}

// The entries in byte order of their names. The sort moves keys and places
// and each entry only once: moving the entries themselves at every step
// cost as much as reading the directory.
void sortByName(std::vector<ListedEntry>& entries) {
    struct Place {
        std::uint64_t key;
        size_t at;
    };
    std::vector<Place> places(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) places[i] = {orderKey(entries[i].name), i};
    std::sort(places.begin(), places.end(), [&entries](const Place& a, const Place& b) {
        return a.key != b.key ? a.key < b.key : entries[a.at].name < entries[b.at].name;
    });
    std::vector<ListedEntry> sorted;
    sorted.reserve(entries.size());
    for (const Place& place : places) sorted.push_back(std::move(entries[place.at]));
    entries = std::move(sorted);
}
}  // namespace

const std::vector<ListedEntry>& Listing::ordered() const {
    if (!sorted_) {
        sortByName(entries_);
        sorted_ = true;
        folded_.clear();  // its names moved
    }
    return entries_;
}

std::vector<const std::string*> Listing::caseMatches(const std::vector<std::string>& names) const {
    std::vector<const std::string*> found(names.size(), nullptr);
    if (++lookups_ <= scannedLookups) {
        std::vector<std::string> folded;
        for (const std::string& name : names) folded.push_back(foldedName(name));
        for (const ListedEntry& entry : entries_)
            for (size_t i = 0; i < names.size(); ++i)
                if (sameButCase(entry.name, folded[i]) && (found[i] == nullptr || entry.name < *found[i]))
                    found[i] = &entry.name;
        return found;
    }
    if (folded_.empty()) {
        for (const ListedEntry& entry : entries_) {
            auto [at, added] = folded_.emplace(foldedName(entry.name), &entry.name);
            if (!added && entry.name < *at->second) at->second = &entry.name;
        }
    }
    for (size_t i = 0; i < names.size(); ++i) {
        auto match = folded_.find(foldedName(names[i]));
        if (match != folded_.end()) found[i] = match->second;
    }
    return found;
}

std::shared_ptr<const Listing> directoryListing(const std::string& directory) {
    std::string path = directory.empty() ? "." : directory;
    Stamp before;
    if (!stampOf(path, before)) return nullptr;
    for (Kept& each : kept) {
        if (each.listing == nullptr || !(each.stamp == before)) continue;
        each.used = ++uses;
        return each.listing;
    }
    long long readAt = wallClock();
    std::shared_ptr<const Listing> listing = readListing(path);
    Stamp after;
    if (listing != nullptr && stampOf(path, after) && after == before)
        roomFor() = Kept{before, listing, settledAt(before, readAt), ++uses};
    return listing;
}

unsigned long directoriesRead() { return reads; }

void directoryActionEnded() {
    for (Kept& each : kept)
        if (each.listing != nullptr && !each.settled) each = Kept{};
}

}  // namespace zolt
