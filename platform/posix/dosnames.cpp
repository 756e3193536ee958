#include "platform/posix/dosnames.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/posix/listing.h"

#include <cerrno>
#include <sys/stat.h>

namespace zolt {

namespace {
bool exists(const std::string& path) {
    struct stat info;
    // lstat does not follow links, so a link that leads nowhere still counts as an exact match.
    return lstat(path.c_str(), &info) == 0;
}

// The entry of `directory` whose name equals `component` but for case. An
// exact match wins; among several others the first in byte order, so that the
// choice does not depend on the order of the listing. The directory's listing
// answers: the one kept, or one read now, which serves the rest of the action
// too.
std::string matchingEntry(const std::string& directory, const std::string& component) {
    if (component == "." || component == ".." || exists(directory + component)) return component;
    std::shared_ptr<const Listing> listing = directoryListing(directory);
    const std::string* found = listing != nullptr ? listing->caseMatch(component) : nullptr;
    return found != nullptr ? *found : component;
}

}  // namespace

std::string utf8FromCp437(const std::string& dos) {
    std::string host;
    for (char c : dos) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            host += c;
            continue;
        }
        // No character of code page 437 takes more than three bytes in UTF-8.
        char utf8[3];
        host.append(utf8, cp437ToUtf8(code, utf8));
    }
    return host;
}

std::string cp437FromUtf8(const std::string& host) {
    std::string dos;
    for (size_t i = 0; i < host.size();) {
        unsigned long point = 0;
        int size = decodeUtf8(host.data() + i, static_cast<int>(host.size() - i), point);
        // A byte that does not decode is skipped alone and becomes "?", so decoding resumes at the
        // next byte.
        i += size > 0 ? size : 1;
        unsigned char code = '?';  // kept where code page 437 has no such character
        if (size > 0 && point < 0x80) code = static_cast<unsigned char>(point);
        else if (size > 0) unicodeToCp437(point, code);
        dos += static_cast<char>(code);
    }
    return dos;
}

bool isHostDirectory(const std::string& path) {
    struct stat info;
    return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {
// A bare name gives "", which isHostDirectory takes as the current directory; "/SAVE" gives "/",
// since "" would mean the wrong place.
std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

std::string hostPath(const std::string& dosName) {
    std::string rest = utf8FromCp437(dosName);
    std::string path;
    if (rest.size() >= 2 && rest[1] == ':') {
        rest.erase(0, 2);
        // A drive without a separator still means the root: "C:GAMES\A" becomes "/GAMES/A", and
        // "C:" alone becomes "/".
        if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) rest.insert(0, "\\");
    }
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
        path = "/";
        rest.erase(0, 1);
    }
    std::string component;
    // Runs one past the end so that the last component is handled too. Empty components are
    // dropped: "A\\B" gives "A/B".
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '\\' || rest[i] == '/') {
            if (!component.empty()) {
                // At this point path is empty or ends in "/", which lets matchingEntry join
                // directory and name directly.
                path += matchingEntry(path, component);
                if (i < rest.size()) path += '/';
            }
            component.clear();
        } else {
            component += rest[i];
        }
    }
    return path.empty() ? "." : path;
}

int dosErrorFor(int error, const std::string& path) {
    switch (error) {
    case ENOENT: return isHostDirectory(parentOf(path)) ? dosFileNotFound : dosPathNotFound;
    case ENOTDIR: return dosPathNotFound;
    case EMFILE:
    case ENFILE: return 4;
    case ENOSPC:
    case EIO: return dosWriteFault;
    default: return dosAccessDenied;
    }
}

}  // namespace zolt
