#pragma once
#include "platform/text.h"

namespace zolt {

// Text files of code page 437 lines ended by CR LF. Reading: a line ends at
// its CR (an LF right after it is skipped) or at a lone LF; Ctrl-Z or the physical end ends the
// file, after which reads give empty texts and 0.

struct TextFile {
    int handle;
    int error;  // the first error of any read or write, or of closing
    unsigned short position, filled;
    bool atEnd;
    bool writing;
    unsigned char buffer[128];
    unsigned reads;
    // Where set, called after every 64 KB read, so that a file of endless
    // lines does not keep the reader from everything else.
    void (*betweenReads)();
};

int openTextRead(TextFile& file, const char* name);
int createText(TextFile& file, const char* name);
// Creates the file as fileCreateHeld does; `name` gets the name used.
int createHeldText(TextFile& file, const char* preferred, TextBase& name);
// Flushes what was written; answers the first error of the file's writes.
int closeText(TextFile& file);

// Reads up to `limit` characters into `text`, stopping before the line end.
void readText(TextFile& file, TextBase& text, int limit);
// Skips the rest of the line and its line end.
void skipLine(TextFile& file);
// Skips blanks and line ends, then reads an optional sign and digits.
// At the end of the file the value is 0; false when something other than a
// number stands there.
bool readInteger(TextFile& file, long& value);

void writeText(TextFile& file, const TextBase& text);
void writeText(TextFile& file, const char* asciz);
void writeInteger(TextFile& file, long value);
void endLine(TextFile& file);

// Writes a whole file as `writeLines` gives it, first under a name of its
// own that no other instance writes, and puts it in the place of `name` only
// when every byte is out, so that a failed write never leaves a cut-off file
// behind: the old one stays as it was and the temporary one is removed. Of
// two instances saving at once, the one that finishes last leaves its whole
// file. Answers the first error.
int replaceTextFile(const char* name, void (*writeLines)(TextFile&));

}  // namespace zolt
