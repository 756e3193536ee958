// The DOS file services over POSIX files in the current directory.
#include "platform/files.h"
#include "platform/posix/dosnames.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {
int lastError(const std::string& path = "") { return dosErrorFor(errno, path); }

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where `path` leads in the end when it is a symbolic link, a relative link
// counting from the link's own directory; `path` itself when it is none.
// Empty, with errno set, when the links go round. `ownLinks` tells whether
// every link on the way belongs to the user running the program.
std::string finalTarget(std::string path, bool& ownLinks) {
    constexpr int maxLinks = 40;
    ownLinks = true;
    for (int links = 0; links < maxLinks; ++links) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (info.st_uid != geteuid()) ownLinks = false;
        char link[PATH_MAX];
        ssize_t length = readlink(path.c_str(), link, sizeof link);
        if (length < 0 || length == static_cast<ssize_t>(sizeof link)) return "";
        std::string next(link, static_cast<size_t>(length));
        path = next[0] == '/' ? next : directoryOf(path) + "/" + next;
    }
    errno = ELOOP;
    return "";
}

// Whether `path` lies in the current directory or below it, as its
// directory resolves.
bool insideCurrentDirectory(const std::string& path) {
    char here[PATH_MAX], there[PATH_MAX];
    if (realpath(".", here) == nullptr || realpath(directoryOf(path).c_str(), there) == nullptr)
        return false;
    std::string base = here, directory = there;
    if (base == "/") return true;
    return directory == base || directory.compare(0, base.size() + 1, base + "/") == 0;
}

// The file a replacement of `name` may put its bytes in: a link is followed
// only to a file of the game directory, and only where the user running the
// program made every link on the way; else another user's file, or one
// anywhere else, could be written through it. A link not followed is
// replaced itself.
std::string replacedPath(const std::string& name) {
    bool ownLinks;
    std::string target = finalTarget(name, ownLinks);
    if (target.empty() || target == name) return target;
    return ownLinks && insideCurrentDirectory(target) ? target : name;
}

// A rename ignores the mode of the file it replaces: a file that may not be
// written stays as it is. The mode bits count even for the superuser, whom
// access() lets write anything.
bool mayBeWritten(const struct stat& file, const std::string& path) {
    return (file.st_mode & 0222) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives the finished file the owner (where allowed) and mode of the file it
// will replace, and puts its bytes on the disk, so that the rename after it
// never shows a file that a crash could still cut short.
bool prepareReplacement(const std::string& path, const struct stat* replaced) {
    int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return false;
    if (replaced != nullptr) {
        (void)!fchown(handle, replaced->st_uid, replaced->st_gid);
        fchmod(handle, replaced->st_mode & 07777);
    }
    bool synced = fsync(handle) == 0;
    int saved = errno;
    close(handle);
    errno = saved;
    return synced;
}

// Makes a rename in the directory last through a crash.
void syncDirectory(const std::string& directory) {
    int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

bool copyBytes(int from, int to) {
    char buffer[8192];
    for (;;) {
        ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (fileWrite(to, buffer, static_cast<unsigned>(got)) != dosOk) return false;
    }
}

// A copy of `source` in the directory of `target`, for a target on another
// file system, where a rename cannot reach; empty when it cannot be made.
std::string copyBeside(const std::string& source, const std::string& target) {
    std::string copy = target + ".XXXXXX";
    int to = mkostemp(copy.data(), O_CLOEXEC);
    if (to < 0) return "";
    int from = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    bool copied = from >= 0 && copyBytes(from, to);
    int saved = errno;
    if (from >= 0) close(from);
    if (close(to) != 0 && copied) {
        copied = false;
        saved = errno;
    }
    if (copied) return copy;
    unlink(copy.c_str());
    errno = saved;
    return "";
}
}  // namespace

// Without O_NONBLOCK a FIFO would block the open until a writer comes.
int fileOpenRead(const char* name, int& handle) {
    std::string path = hostPath(name);
    handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return lastError(path);
    struct stat info;
    if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(handle);
        handle = -1;
        return dosAccessDenied;
    }
    return dosOk;
}

int fileCreate(const char* name, int& handle) {
    std::string path = hostPath(name);
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return dosAccessDenied;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return lastError(path);
    handle = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return handle < 0 ? lastError(path) : dosOk;
}

// mkostemps makes the file for its owner alone; it gets the mode a file
// created by name would get.
int fileCreateUnique(TextBase& name, int& handle) {
    char pattern[] = "ZOLTXXXXXX.TMP";
    handle = mkostemps(pattern, 4, O_CLOEXEC);
    if (handle < 0) return lastError(pattern);
    mode_t mask = umask(0);
    umask(mask);
    fchmod(handle, 0666 & ~mask);
    name.assign(pattern);
    return dosOk;
}

namespace {
// The lock on the game directory that holds the preferred name; -1 while
// none is held. A lock of the directory, not of the file: the file is made
// anew and removed while the name is held.
int heldDirectory = -1;

bool holdDirectory() {
    int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    if (flock(directory, LOCK_EX | LOCK_NB) != 0) {
        close(directory);
        return false;
    }
    heldDirectory = directory;
    return true;
}

// "ZOLT", four hex digits and ".TMP", upper case, so that DOSBox shows the
// same name to a DOS game; made only where no file has the name.
int createOwnName(TextBase& name, int& handle) {
    constexpr int tries = 64;
    name.clear();
    unsigned number = static_cast<unsigned>(getpid()) * 2654435761u;
    int error = EEXIST;
    for (int attempt = 0; attempt < tries && error == EEXIST; ++attempt, number += 40503u) {
        char own[] = "ZOLT0000.TMP";
        for (int digit = 0; digit < 4; ++digit) {
            unsigned nibble = (number >> (28 - 4 * digit)) & 0x0F;
            own[4 + digit] = static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
        }
        handle = open(own, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0) {
            name.assign(own);
            return dosOk;
        }
        error = errno;
    }
    return dosErrorFor(error, "");
}
}  // namespace

int fileCreateHeld(const char* preferred, TextBase& name, int& handle) {
    if (heldDirectory < 0 && !holdDirectory()) return createOwnName(name, handle);
    name.assign(preferred);
    return fileCreate(preferred, handle);
}

void fileReleaseHeld() {
    if (heldDirectory < 0) return;
    close(heldDirectory);
    heldDirectory = -1;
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
    // A link that may be followed stays a link: the file it leads to is
    // replaced, in its own directory.
    std::string target = replacedPath(hostPath(to));
    if (target.empty()) return lastError(source);
    struct stat old;
    const struct stat* replaced = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? &old
                                                                                         : nullptr;
    if (replaced != nullptr && !mayBeWritten(old, target)) return dosAccessDenied;
    if (!prepareReplacement(source, replaced)) return lastError(source);
    if (rename(source.c_str(), target.c_str()) == 0) {
        syncDirectory(directoryOf(target));
        return dosOk;
    }
    if (errno != EXDEV) return lastError(source);
    std::string copy = copyBeside(source, target);
    if (copy.empty()) return lastError(target);
    if (!prepareReplacement(copy, replaced) || rename(copy.c_str(), target.c_str()) != 0) {
        int error = lastError(target);
        unlink(copy.c_str());
        return error;
    }
    syncDirectory(directoryOf(target));
    unlink(source.c_str());
    return dosOk;
}

void hostFileName(const TextBase& name, TextBase& hostName) {
    std::string host = utf8FromCp437(std::string(name.data(), name.length()));
    hostName.assign(host.data(), static_cast<int>(host.size()));
    endOnWholeCharacter(hostName);
}

// The last character's lead byte tells how many bytes it needs.
void endOnWholeCharacter(TextBase& hostText) {
    int length = hostText.length();
    int lead = length;
    while (lead > 0 && length - lead < 4 &&
           (static_cast<unsigned char>(hostText[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0) return;
    unsigned char first = static_cast<unsigned char>(hostText[lead - 1]);
    int needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (length - (lead - 1) < needed) hostText.truncate(lead - 1);
}

}  // namespace zolt
