#pragma once
#include "platform/text.h"

namespace zolt {

// DOS file handles over names relative to the current directory. Every
// operation answers a DOS error code: 0 success, 2 file not found, 3 path not
// found, 4 too many open files, 5 access denied, 29 write fault.

constexpr int dosOk = 0;
constexpr int dosFileNotFound = 2;
constexpr int dosPathNotFound = 3;
constexpr int dosAccessDenied = 5;
constexpr int dosWriteFault = 29;

// Opens a regular file only: a directory, a device or a FIFO under the name
// is refused as access denied, and opening one never waits.
int fileOpenRead(const char* name, int& handle);
// Creates the file anew under its name: whatever stands there but a
// directory is removed first (a link itself, never what it leads to), and
// the new file is made only where nothing has taken the name meanwhile.
int fileCreate(const char* name, int& handle);
// Creates a new file in the current directory under a name that no file
// there has, so that no other instance of the program writes it too; it
// follows no link and truncates nothing. `name` gets the name, for
// fileReplace and fileDelete.
int fileCreateUnique(TextBase& name, int& handle);
// Creates the file `preferred` for this instance of the program alone and
// holds the name until fileReleaseHeld: where another running instance
// holds it in the same directory, the file is made under a name of its own
// instead, an 8.3 name that a DOS program finds too, so that neither
// instance rewrites or removes the other's file. `name` gets the name used;
// it is empty where a name of its own could not be made.
int fileCreateHeld(const char* preferred, TextBase& name, int& handle);
// Lets other instances take the preferred name again, once the held file is
// removed.
void fileReleaseHeld();
int fileRead(int handle, void* buffer, unsigned count, unsigned& got);
int fileWrite(int handle, const void* buffer, unsigned count);
int fileClose(int handle);
int fileDelete(const char* name);
// Puts `from` in the place of `to`, replacing it at once and for good. A
// symbolic link is followed only to a file in the current directory (or
// below it) and only where the user running the program made it: that file
// is replaced and keeps its mode. Any other link is replaced itself, so that
// no file elsewhere is written through it. A file that may not be written
// (read-only) stays as it is: access denied.
int fileReplace(const char* from, const char* to);

// The name a program started from here opens the file by, for the names a
// response file hands on: on DOS the name itself; where the host's names are
// UTF-8, the UTF-8 form of its code page 437 characters. hostName may be
// name itself.
void hostFileName(const TextBase& name, TextBase& hostName);
// A text of host names cut at its capacity may end in a part of a character
// (of UTF-8, on such a host): that part goes. On DOS every byte is one.
void endOnWholeCharacter(TextBase& hostText);

}  // namespace zolt
