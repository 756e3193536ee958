#pragma once
// A directory's names as the file system lists them, with the entry type
// readdir gives, read once and kept while the directory stays unchanged: the
// PWAD screen and the lookups of DOS names whatever their case then cost one
// read of a large directory, not one per search or per missing name. A
// listing read while the directory is not yet settled (changed a moment ago,
// or stamped in the future) cannot be kept for later, as a change may not
// show in its time stamp; it serves the rest of the screen or action it was
// read for, until the program next waits for input.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zolt {

struct ListedEntry {
    std::string name;   // as the file system has it (UTF-8)
    unsigned char type;  // d_type: DT_DIR, DT_REG, DT_LNK, DT_UNKNOWN, ...
};

class Listing {
public:
    // `ordered`: the entries are in the order to report already.
    explicit Listing(std::vector<ListedEntry> entries, bool ordered = false)
        : entries_(std::move(entries)), sorted_(ordered) {}

    // The entries in no order to rely on.
    const std::vector<ListedEntry>& entries() const { return entries_; }

    // The entries in the order a directory search reports them: byte order
    // of their names, sorted at the first call (a start that only looks up
    // names has no need of it), or the order the listing was made in.
    const std::vector<ListedEntry>& ordered() const;

    // The first name in byte order that equals `name` but for the case of
    // its ASCII letters, as strcasecmp compares; null when there is none. A
    // few lookups scan the names; from the next on an index answers them.
    const std::string* caseMatch(const std::string& name) const;

private:
    mutable std::vector<ListedEntry> entries_;
    mutable bool sorted_;
    mutable int lookups_ = 0;
    // Each name in lower case, to the first such name in byte order.
    mutable std::unordered_map<std::string, const std::string*> folded_;
};

// The listing of `directory` ("" for the current one); null when it cannot be
// read.
std::shared_ptr<const Listing> directoryListing(const std::string& directory);

// Called by the hosted backends whenever the program asks for input: the
// screen or action a listing not kept for later was read for is over.
void directoryActionEnded();

// How many times a directory has been read: for the tests and benchmarks.
unsigned long directoriesRead();

}  // namespace zolt
