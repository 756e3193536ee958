// Current directory services over the POSIX working directory.
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/dosnames.h"

#include <cerrno>
#include <string>
#include <unistd.h>

void currentDirectory(TextBase& directory) {
    char buffer[4096];
    std::string host = getcwd(buffer, sizeof buffer) != nullptr ? buffer : "/";
    std::string dos = dosDirectory(host == "/" ? "" : host);
    directory.assign(dos.data(), static_cast<int>(dos.size()));
}

// A directory that is not there is "path not found", never "file not found".
int changeDirectory(const TextBase& path) {
    std::string host = hostPath(std::string(path.data(), path.length()));
    if (chdir(host.c_str()) == 0) return dosOk;
    return errno == ENOENT ? dosPathNotFound : dosErrorFor(errno, host);
}
