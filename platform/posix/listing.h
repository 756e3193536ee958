#pragma once
// A directory's names as the file system lists them, with the entry type
// readdir gives, read once and kept while the directory stays unchanged: the
// PWAD screen and the lookups of DOS names whatever their case then cost one
// read of a large directory, not one per search or per missing name.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zolt {

struct ListedEntry {
    std::string name;   // as the file system has it (UTF-8)
    unsigned char type;  // d_type: DT_DIR, DT_REG, DT_LNK, DT_UNKNOWN, ...
};

struct Listing {
    std::vector<ListedEntry> entries;  // in byte order of their names

    // The first name in byte order that equals `name` but for the case of
    // its ASCII letters, as strcasecmp compares; null when there is none.
    const std::string* caseMatch(const std::string& name) const;

private:
    // Each name in lower case, to the first such name; made at the first
    // lookup.
    mutable std::unordered_map<std::string, const std::string*> folded_;
    mutable bool foldedMade_ = false;
};

// The listing of `directory` ("" for the current one); null when it cannot be
// read. With `onlyKept`, also null where the listing could not be kept for
// later: a caller that looks for one name is quicker on its own then.
std::shared_ptr<const Listing> directoryListing(const std::string& directory,
                                                bool onlyKept = false);

}  // namespace zolt
