#pragma once
#include "platform/text.h"

// Splits a PWAD path as ZOLT.CFG stores it (directory, "\", name) into the
// slot's directory and name. The directory runs up to and including the last
// "\" or ":" (first 67 characters kept) and loses its last character, so
// "C:\\DOOM.WAD" gives the root "C:\"; of the rest the name runs up to the
// first "." (8 kept) and the extension from there (4 kept). A path without
// "\" or ":" gives an empty directory.
void splitPwadPath(const TextBase& path, TextBase& directory, TextBase& name);
