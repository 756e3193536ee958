// Current directory services over the POSIX working directory.
#include "platform/dos.h"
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

int changeDirectory(const TextBase& path) {
    std::string dos(path.data(), path.length());
    return chdir(hostPath(dos).c_str()) < 0 ? dosErrorFor(errno) : 0;
}
