// The DOS file services over POSIX files in the current directory.
#include "platform/files.h"
#include "platform/posix/dosnames.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
int lastError(const std::string& path = "") { return dosErrorFor(errno, path); }
}  // namespace

int fileOpenRead(const char* name, int& handle) {
    std::string path = hostPath(name);
    if (isHostDirectory(path)) return dosAccessDenied;
    handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return handle < 0 ? lastError(path) : dosOk;
}

int fileCreate(const char* name, int& handle) {
    std::string path = hostPath(name);
    if (isHostDirectory(path)) return dosAccessDenied;
    handle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return handle < 0 ? lastError(path) : dosOk;
}

int fileRead(int handle, void* buffer, unsigned count, unsigned& got) {
    ssize_t n;
    do n = read(handle, buffer, count);
    while (n < 0 && errno == EINTR);
    got = n < 0 ? 0 : static_cast<unsigned>(n);
    return n < 0 ? lastError() : dosOk;
}

int fileWrite(int handle, const void* buffer, unsigned count) {
    const char* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        ssize_t n = write(handle, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? lastError() : dosWriteFault;
        bytes += n;
        count -= static_cast<unsigned>(n);
    }
    return dosOk;
}

int fileClose(int handle) {
    if (handle < 0) return 6;  // invalid handle
    return close(handle) < 0 ? lastError() : dosOk;
}

int fileDelete(const char* name) {
    std::string path = hostPath(name);
    return unlink(path.c_str()) < 0 ? lastError(path) : dosOk;
}

int fileReplace(const char* from, const char* to) {
    std::string source = hostPath(from);
    return rename(source.c_str(), hostPath(to).c_str()) < 0 ? lastError(source) : dosOk;
}
