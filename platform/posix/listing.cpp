/*
 * Reads a directory into a sorted listing and holds the latest one in a single slot, so that a
 * repeated request costs one stat while the directory's stamp stays the same. directoryListing
 * stamps the directory, answers from the slot when the stamps agree, and otherwise reads afresh
 * and stamps again. The new listing enters the slot only when both stamps agree and the last
 * change lies far enough back.
 */
#include "platform/posix/listing.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

namespace zolt {

namespace {
// A change within this time after a read may carry the same time stamp as
// the directory had when it was read (time stamps move in coarse steps), so
// a listing read that soon after the directory's last change is not kept.
constexpr long long unsureNanoseconds = 100'000'000;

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

std::shared_ptr<Listing> readListing(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return nullptr;
    auto listing = std::make_shared<Listing>();
    while (dirent* entry = readdir(dir)) listing->entries.push_back({entry->d_name, entry->d_type});
    closedir(dir);
    // The order decides which name caseMatch finds: "README" sorts before "readme".
    std::sort(listing->entries.begin(), listing->entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return a.name < b.name; });
    return listing;
}

struct Kept {
    Stamp stamp;
    std::shared_ptr<const Listing> listing;
};
// A null listing marks the slot empty; its stamp then counts for nothing.
Kept kept;

std::string foldedName(const std::string& name) {
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}
}  // namespace

const std::string* Listing::caseMatch(const std::string& name) const {
    if (!foldedMade_) {
        // emplace leaves an existing key alone, so the first spelling wins. The pointers aim into
        // entries, which must not change afterwards.
        for (const ListedEntry& entry : entries) folded_.emplace(foldedName(entry.name), &entry.name);
        foldedMade_ = true;
    }
    auto found = folded_.find(foldedName(name));
    return found == folded_.end() ? nullptr : found->second;
}

namespace {
bool settledAt(const Stamp& stamp, long long now) {
    return now - std::max(stamp.modified, stamp.changed) >= unsureNanoseconds;
}
}  // namespace

std::shared_ptr<const Listing> directoryListing(const std::string& directory, bool onlyKept) {
    std::string path = directory.empty() ? "." : directory;
    Stamp before;
    if (!stampOf(path, before)) return nullptr;
    if (kept.listing != nullptr && kept.stamp == before) return kept.listing;
    long long readAt = wallClock();
    if (onlyKept && !settledAt(before, readAt)) return nullptr;
    std::shared_ptr<const Listing> listing = readListing(path);
    Stamp after;
    // The second stamp catches a change during the read. A change 50 ms before readAt is too fresh
    // to keep, one 100 ms before is not.
    bool settled = listing != nullptr && stampOf(path, after) && after == before &&
                   settledAt(before, readAt);
    // An unsettled listing still goes to the caller, but empties the slot.
    kept = settled ? Kept{before, listing} : Kept{};
    return listing;
}

}  // namespace zolt
