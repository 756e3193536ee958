#include "platform/posix/dosnames.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/posix/listing.h"

#include <cerrno>
#include <vector>
#include <sys/stat.h>

namespace zolt {

namespace {
bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entries of `directory` whose names equal `components` but for case.
// An exact match wins; among several others the first in byte order, so that
// the choice does not depend on the order of the listing. A component with
// no such entry keeps its spelling. The directory's listing answers, in one
// pass for all the components it is asked for: the one kept, or one read
// now, which serves the rest of the action too.
std::vector<std::string> matchingEntries(const std::string& directory,
                                         const std::vector<std::string>& components) {
    std::vector<std::string> matches = components, missing;
    std::vector<size_t> missingAt;
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        if (component.empty() || component == "." || component == ".." || exists(directory + component))
            continue;
        missing.push_back(component);
        missingAt.push_back(i);
    }
    std::shared_ptr<const Listing> listing = missing.empty() ? nullptr : directoryListing(directory);
    if (listing == nullptr) return matches;
    std::vector<const std::string*> found = listing->caseMatches(missing);
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i] != nullptr) matches[missingAt[i]] = *found[i];
    return matches;
}

std::string matchingEntry(const std::string& directory, const std::string& component) {
    return matchingEntries(directory, {component})[0];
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
std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where the last component of a DOS name starts: after its last separator,
// or after its drive (an ASCII character and a colon, as hostDirectory reads
// a drive).
size_t lastComponentAt(const std::string& dosName) {
    size_t separator = dosName.find_last_of("\\/");
    if (separator != std::string::npos) return separator + 1;
    bool drive = dosName.size() >= 2 && dosName[1] == ':' && static_cast<unsigned char>(dosName[0]) < 0x80;
    return drive ? 2 : 0;
}

// The host path of the directory part of a DOS name (what comes before
// lastComponentAt): "" for the current directory, else ending in "/".
std::string hostDirectory(const std::string& dosDirectory) {
    std::string rest = utf8FromCp437(dosDirectory);
    std::string path;
    if (rest.size() >= 2 && rest[1] == ':') {
        rest.erase(0, 2);
        if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) rest.insert(0, "\\");
    }
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
        path = "/";
        rest.erase(0, 1);
    }
    std::string component;
    for (char c : rest) {
        if (c != '\\' && c != '/') {
            component += c;
            continue;
        }
        if (!component.empty()) path += matchingEntry(path, component) + '/';
        component.clear();
    }
    return path;
}

std::string directoryPart(const std::string& dosName) {
    return dosName.substr(0, lastComponentAt(dosName));
}
}  // namespace

std::string hostPath(const std::string& dosName) { return hostPaths({dosName})[0]; }

// Names in one directory, the common case, are matched together; a name in
// another directory than the one before it starts a new group.
std::vector<std::string> hostPaths(const std::vector<std::string>& dosNames) {
    std::vector<std::string> paths(dosNames.size());
    for (size_t first = 0, end; first < dosNames.size(); first = end) {
        std::string dosDirectory = directoryPart(dosNames[first]);
        std::vector<std::string> components;
        for (end = first; end < dosNames.size() && directoryPart(dosNames[end]) == dosDirectory; ++end)
            components.push_back(utf8FromCp437(dosNames[end].substr(dosDirectory.size())));
        std::string directory = hostDirectory(dosDirectory);
        std::vector<std::string> matches = matchingEntries(directory, components);
        for (size_t i = first; i < end; ++i) {
            paths[i] = directory + matches[i - first];
            if (paths[i].empty()) paths[i] = ".";
        }
    }
    return paths;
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
