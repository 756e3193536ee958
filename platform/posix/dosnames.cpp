#include "platform/posix/dosnames.h"
#include "platform/files.h"

#include <cerrno>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {
bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of `directory` whose name equals `component` but for case.
std::string matchingEntry(const std::string& directory, const std::string& component) {
    if (component == "." || component == ".." || exists(directory + component)) return component;
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return component;
    std::string found = component;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, component.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}
}  // namespace

std::string hostPath(const std::string& dosName) {
    std::string rest = dosName;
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
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '\\' || rest[i] == '/') {
            if (!component.empty()) {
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

std::string dosDirectory(const std::string& hostDirectory) {
    std::string dos = "C:";
    for (char c : hostDirectory) dos += c == '/' ? '\\' : c;
    if (dos.size() == 2) dos += '\\';
    return dos;
}

int dosErrorFor(int error) {
    switch (error) {
    case ENOENT: return dosFileNotFound;
    case ENOTDIR: return dosPathNotFound;
    case EMFILE:
    case ENFILE: return 4;
    case ENOSPC:
    case EIO: return dosWriteFault;
    default: return dosAccessDenied;
    }
}
