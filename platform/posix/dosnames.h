#pragma once
#include <string>

// DOS names on a Unix file system: "\" separates directories, a leading
// drive letter and colon stand for the root, and every component is matched
// case-insensitively against what is there, as DOS would match it.

// The host path for a DOS name; components not found keep their spelling.
std::string hostPath(const std::string& dosName);
// The DOS form of a host directory: "C:" then the path with "\" separators.
std::string dosDirectory(const std::string& hostDirectory);
// The DOS error code for an errno value.
int dosErrorFor(int error);
