// The DOS directory search over the POSIX working directory. The directory is
// read whole when a search starts, so that no directory stays open between
// calls. Names are reported as they are, in code page 437; a name that does
// not fit the 12 characters of a DOS entry, or that code page 437 cannot
// spell, is not reported, since it could not be opened again by what is
// reported.
#include "platform/dirsearch.h"
#include "platform/posix/dosnames.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zolt {

namespace {
struct Found {
    std::string name;  // code page 437
    unsigned char attributes;
};

std::vector<Found> found;
size_t nextFound = 0;

// The DOS attributes of a host entry; false for what DOS has no entry for
// (devices, sockets, links to nothing).
bool attributesOf(const std::string& name, unsigned char& attributes) {
    struct stat info;
    if (stat(name.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) {
        attributes = attributeDirectory;
    } else if (S_ISREG(info.st_mode)) {
        attributes = attributeArchive;
    } else {
        return false;
    }
    if (name[0] == '.' && name != "." && name != "..") attributes |= attributeHidden;
    if (access(name.c_str(), W_OK) != 0) attributes |= attributeReadOnly;
    return true;
}

bool fitsDosEntry(const std::string& host, std::string& dos) {
    dos = cp437FromUtf8(host);
    return dos.size() <= 12 && utf8FromCp437(dos) == host;
}

// A root has no "." and ".." entries on DOS.
bool isRoot() {
    struct stat here, root;
    return stat(".", &here) == 0 && stat("/", &root) == 0 && here.st_dev == root.st_dev &&
           here.st_ino == root.st_ino;
}

std::vector<Found> readCurrentDirectory() {
    std::vector<Found> entries;
    DIR* dir = opendir(".");
    if (dir == nullptr) return entries;
    bool root = isRoot();
    while (dirent* entry = readdir(dir)) {
        std::string host = entry->d_name;
        if (root && (host == "." || host == "..")) continue;
        Found one;
        if (fitsDosEntry(host, one.name) && attributesOf(host, one.attributes))
            entries.push_back(one);
    }
    closedir(dir);
    // DOS reports in the order of the directory, "." and ".." first; the host
    // order is arbitrary, so names are given in byte order to keep it fixed.
    std::sort(entries.begin(), entries.end(),
              [](const Found& a, const Found& b) { return a.name < b.name; });
    return entries;
}

bool wanted(const Found& entry, unsigned char attributes) {
    if (attributes == attributeVolume) return false;  // a Unix file system has no label
    constexpr unsigned char selective = attributeHidden | attributeSystem | attributeDirectory;
    return (entry.attributes & selective & ~attributes) == 0;
}

unsigned char searchAttributes = 0;

int report(DirectoryEntry& entry) {
    while (nextFound < found.size()) {
        const Found& one = found[nextFound++];
        if (!wanted(one, searchAttributes)) continue;
        entry.name.assign(one.name.data(), static_cast<int>(one.name.size()));
        entry.attributes = one.attributes;
        return 0;
    }
    return dosNoMoreFiles;
}
}  // namespace

int findFirstEntry(unsigned char attributes, DirectoryEntry& entry) {
    found = readCurrentDirectory();
    nextFound = 0;
    searchAttributes = attributes;
    return report(entry);
}

int findNextEntry(DirectoryEntry& entry) { return report(entry); }

}  // namespace zolt
