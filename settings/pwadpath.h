#pragma once
#include "platform/text.h"

namespace zolt {

// A PWAD slot's directory and name as one path, the way ZOLT.CFG stores it and
// the "-FILE" line passes it: the directory, a separator, the name. DOS
// directories ("C:\DOOM") take "\"; Unix ones ("/home/wads"), which begin
// with "/", take "/". A root keeps its own separator too, so "C:\" gives
// "C:\\DOOM.WAD" and "/" gives "//DOOM.WAD".
void joinPwadPath(const TextBase& directory, const TextBase& name, TextBase& path);

// Splits a stored path into the slot's directory and name. The directory runs
// up to and including the last "\", ":" or "/" (first 67 characters kept) and
// loses its last character, so "C:\\DOOM.WAD" gives the root "C:\"; of the
// rest the name runs up to the first "." (8 kept) and the extension from
// there (4 kept), or, where the host names files as Unix does, the name is
// the whole rest. A path without any of them gives an empty directory.
// directory or name may be path itself: path is read whole before either is
// written.
void splitPwadPath(const TextBase& path, TextBase& directory, TextBase& name);

// Whether a stored path splits into a slot without losing a character.
bool pwadPathSplitsWhole(const TextBase& path);

// Whether a slot holding the directory and name comes back whole from ZOLT.CFG
// and reaches the game as one argument: it splits back into itself, and
// neither part holds a double quote or a control character.
bool pwadSlotKeeps(const TextBase& directory, const TextBase& name);
// Whether a directory or name reaches the game as one argument: it holds no
// double quote and no control character.
bool pwadPartPasses(const TextBase& part);
// Whether a directory of this many characters can be a slot's directory.
bool pwadDirectoryFits(int length);

// Appends the slot's path to a "-FILE" line, in double quotes when it holds a
// blank: the games' response-file readers take a quoted word as one argument.
void appendPwadArgument(TextBase& line, const TextBase& directory, const TextBase& name);

// Slot `to` takes what slot `from` holds, and `from` is emptied.
void movePwadSlot(int from, int to);

// Whether the name is a DEHACKED patch (".deh", ".bex", in any case), which
// the engines of a Unix host take with "-DEH", not with "-FILE".
bool namesPatch(const TextBase& name);

// Moves the filled slots (those with a name) together from slot 1 on, in
// their order, empties the others and sets pwadNext past the last filled one.
void gatherPwadSlots();

}  // namespace zolt
