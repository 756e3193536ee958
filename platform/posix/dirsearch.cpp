// The DOS directory search over the POSIX working directory. The directory's
// listing is taken whole when a search starts, so that no directory stays
// open between calls. Names are reported as they are, in code page 437; a
// name that does not fit the 12 characters of a DOS entry, or that code page
// 437 cannot spell, is not reported, since it could not be opened again by
// what is reported. An entry's kind comes from the listing; only links and
// entries of unknown kind are looked at one by one. A Unix file system has no
// read-only attribute: whether a file may be written shows when it is.
#include "platform/dirsearch.h"
#include "platform/hostgame.h"
#include "platform/posix/dosnames.h"
#include "platform/posix/listing.h"

#include <dirent.h>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace zolt {

namespace {
std::shared_ptr<const Listing> listing;
size_t nextListed = 0;
bool inRoot = false;
unsigned char searchAttributes = 0;

// The DOS attributes of a host entry; false for what DOS has no entry for
// (devices, sockets, links to nothing).
bool attributesOf(const ListedEntry& entry, unsigned char& attributes) {
    unsigned char type = entry.type;
    if (type != DT_DIR && type != DT_REG) {
        struct stat info;
        if (stat(entry.name.c_str(), &info) != 0) return false;
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_DIR) attributes = attributeDirectory;
    else if (type == DT_REG) attributes = attributeArchive;
    else return false;
    const std::string& name = entry.name;
    if (name[0] == '.' && name != "." && name != "..") attributes |= attributeHidden;
    return true;
}

bool plainAscii(const std::string& name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// An 8.3 name's 12 characters, or where the host's names are Unix names,
// what an entry holds.
bool fitsDosEntry(const std::string& host, std::string& dos) {
    size_t longest = hostNamesAreUnix() ? longestEntryName : 12;
    if (plainAscii(host)) {
        dos = host;
        return dos.size() <= longest;
    }
    dos = cp437FromUtf8(host);
    return dos.size() <= longest && utf8FromCp437(dos) == host;
}

// A root has no "." and ".." entries on DOS.
bool isRoot() {
    struct stat here, root;
    return stat(".", &here) == 0 && stat("/", &root) == 0 && here.st_dev == root.st_dev &&
           here.st_ino == root.st_ino;
}

bool wanted(unsigned char found, unsigned char attributes) {
    if (attributes == attributeVolume) return false;  // a Unix file system has no label
    constexpr unsigned char selective = attributeHidden | attributeSystem | attributeDirectory;
    return (found & selective & ~attributes) == 0;
}

// DOS reports in the order of the directory, "." and ".." first; the host
// order is arbitrary, so the listing gives names in byte order to keep it
// fixed.
int report(DirectoryEntry& entry) {
    while (listing != nullptr && nextListed < listing->ordered().size()) {
        const ListedEntry& listed = listing->ordered()[nextListed++];
        if (inRoot && (listed.name == "." || listed.name == "..")) continue;
        // A quick test first: no 12 characters spell a longer UTF-8 name.
        if (!hostNamesAreUnix() && listed.name.size() > 12 * 3) continue;
        std::string dos;
        unsigned char attributes = 0;
        if (!fitsDosEntry(listed.name, dos) || !attributesOf(listed, attributes) ||
            !wanted(attributes, searchAttributes))
            continue;
        entry.name.assign(dos.data(), static_cast<int>(dos.size()));
        entry.attributes = attributes;
        return 0;
    }
    return dosNoMoreFiles;
}

bool hasParent(const Listing& listed) {
    for (const ListedEntry& entry : listed.ordered())
        if (entry.name == "..") return true;
    return false;
}

// A directory that may be entered but not read, or that was removed while
// it is the current one, still has its "." and "..", as every DOS directory
// but a root: the way back up stays open.
std::shared_ptr<const Listing> withDots(std::shared_ptr<const Listing> listed) {
    if (listed != nullptr && hasParent(*listed)) return listed;
    std::vector<ListedEntry> entries = {{".", DT_DIR}, {"..", DT_DIR}};
    if (listed != nullptr)
        for (const ListedEntry& entry : listed->ordered())
            if (entry.name != ".") entries.push_back(entry);
    return std::make_shared<Listing>(std::move(entries), true);
}
}  // namespace

int findFirstEntry(unsigned char attributes, DirectoryEntry& entry) {
    listing = withDots(directoryListing(""));
    nextListed = 0;
    inRoot = isRoot();
    searchAttributes = attributes;
    return report(entry);
}

int findNextEntry(DirectoryEntry& entry) { return report(entry); }

}  // namespace zolt
