#include "platform/posix/listing.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <strings.h>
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

std::string foldedName(const std::string& name) {
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool settledAt(const Stamp& stamp, long long now) {
    return now - std::max(stamp.modified, stamp.changed) >= unsureNanoseconds;
}
}  // namespace

const std::vector<ListedEntry>& Listing::ordered() const {
    if (!sorted_) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const ListedEntry& a, const ListedEntry& b) { return a.name < b.name; });
        sorted_ = true;
        folded_.clear();  // its names moved
    }
    return entries_;
}

const std::string* Listing::caseMatch(const std::string& name) const {
    if (++lookups_ <= scannedLookups) {
        const std::string* first = nullptr;
        for (const ListedEntry& entry : entries_)
            if (entry.name.size() == name.size() && strcasecmp(entry.name.c_str(), name.c_str()) == 0 &&
                (first == nullptr || entry.name < *first))
                first = &entry.name;
        return first;
    }
    if (folded_.empty()) {
        for (const ListedEntry& entry : entries_) {
            auto [at, added] = folded_.emplace(foldedName(entry.name), &entry.name);
            if (!added && entry.name < *at->second) at->second = &entry.name;
        }
    }
    auto found = folded_.find(foldedName(name));
    return found == folded_.end() ? nullptr : found->second;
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
