#pragma once
#include <string>
#include <vector>

namespace zolt {

// DOS names on a Unix file system: "\" separates directories, a leading
// drive letter and colon stand for the root, and every component is matched
// case-insensitively against what is there, as DOS would match it. DOS names
// are code page 437; host names are UTF-8.

// The host path for a DOS name; components not found keep their spelling.
std::string hostPath(const std::string& dosName);
// The host paths for several DOS names, as hostPath gives them: the names of
// one directory are matched against it in one pass.
std::vector<std::string> hostPaths(const std::vector<std::string>& dosNames);
// Host text (UTF-8) in code page 437; characters that code page 437 lacks
// become "?". And back.
std::string cp437FromUtf8(const std::string& host);
std::string utf8FromCp437(const std::string& dos);
// Whether the current directory's path comes back whole as a DOS name of at
// most `capacity` characters; false with the reason when it does not.
bool currentDirectoryIsNameable(int capacity, std::string& reason);
// Whether the host path names a directory ("" is the current one).
bool isHostDirectory(const std::string& path);
// The DOS error code for an errno value met on `path`: a missing file in a
// missing directory is "path not found", as on DOS.
int dosErrorFor(int error, const std::string& path);

}  // namespace zolt
