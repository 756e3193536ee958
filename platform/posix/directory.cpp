// Current directory services over the POSIX working directory. Directories
// are Unix paths, shown and stored as they are: the games started from here
// open them as given.
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/dosnames.h"

#include <cerrno>
#include <cctype>
#include <string>
#include <unistd.h>

namespace zolt {

void currentDirectory(TextBase& directory) {
    char buffer[4096];
    std::string dos = cp437FromUtf8(getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/");
    directory.assign(dos.data(), static_cast<int>(dos.size()));
}

bool currentDirectoryIsNameable(int capacity, std::string& reason) {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) {
        reason = "the current directory cannot be named";
        return false;
    }
    std::string dos = cp437FromUtf8(buffer);
    if (utf8FromCp437(dos) != buffer) {
        reason = std::string("the path ") + buffer + " holds characters that code page 437 lacks";
        return false;
    }
    if (static_cast<int>(dos.size()) > capacity) {
        reason = std::string("the path ") + buffer + " is longer than " +
                 std::to_string(capacity) + " characters";
        return false;
    }
    return true;
}

// A directory that is not there is "path not found", never "file not found".
int changeDirectory(const TextBase& path) {
    std::string host = hostPath(std::string(path.data(), path.length()));
    if (chdir(host.c_str()) == 0) return dosOk;
    return errno == ENOENT ? dosPathNotFound : dosErrorFor(errno, host);
}

// Unix has one tree and no drives: C, the drive every DOS path names here,
// is its root; there is no other.
int changeDrive(char letter) {
    constexpr int invalidDrive = 15;
    if (std::toupper(static_cast<unsigned char>(letter)) != 'C') return invalidDrive;
    return chdir("/") == 0 ? dosOk : dosErrorFor(errno, "/");
}

}  // namespace zolt
