#include "platform/textfile.h"
#include "platform/files.h"

namespace zolt {

namespace {
constexpr char ctrlZ = 0x1A;
constexpr char cr = 0x0D;
constexpr char lf = 0x0A;

void startFile(TextFile& file, int handle, bool writing) {
    file.handle = handle;
    file.error = dosOk;
    // Equal position and filled make the first peekChar fill the buffer; for a writer, filled 0
    // means nothing is waiting.
    file.position = 0;
    file.filled = 0;
    file.atEnd = false;
    file.writing = writing;
    file.reads = 0;
    file.betweenReads = nullptr;
}

constexpr unsigned readsBetweenLooks = 512;  // 64 KB

// Pre: the file is open for reading. Answers -1 at the end of the file.
int peekChar(TextFile& file) {
    if (file.atEnd) return -1;
    if (file.position == file.filled) {
        if (++file.reads % readsBetweenLooks == 0 && file.betweenReads != nullptr)
            file.betweenReads();
        unsigned got = 0;
        int result = fileRead(file.handle, file.buffer, sizeof file.buffer, got);
        // A failed read ends the file as an empty one does, so reading loops stop; only the kept
        // error tells the two apart.
        if (result != dosOk || got == 0) {
            if (result != dosOk && file.error == dosOk) file.error = result;
            file.atEnd = true;
            return -1;
        }
        file.position = 0;
        file.filled = static_cast<unsigned short>(got);
    }
    char c = static_cast<char>(file.buffer[file.position]);
    // Ctrl-Z ends the text even with bytes after it, and atEnd makes that last.
    if (c == ctrlZ) {
        file.atEnd = true;
        return -1;
    }
    // Through unsigned char, since a byte from 0x80 up could otherwise come out negative and pass
    // for the end.
    return static_cast<unsigned char>(c);
}

// Call only after peekChar gave a character, which ensures that position is below filled.
void takeChar(TextFile& file) { ++file.position; }

// A line ends at CR LF as written, and also at a lone CR or a lone LF, the
// way other editors leave a hand-edited file.
bool endsLine(int c) { return c == cr || c == lf; }

// Pre: the next character ends a line. Takes it, and an LF right after a CR.
void takeLineEnd(TextFile& file) {
    bool afterCr = peekChar(file) == cr;
    takeChar(file);
    // This peek may refill the buffer, so a CR LF split between two reads still counts as one line
    // end.
    if (afterCr && peekChar(file) == lf) takeChar(file);
}

void flush(TextFile& file) {
    if (file.filled == 0) return;
    int result = fileWrite(file.handle, file.buffer, file.filled);
    if (result != dosOk && file.error == dosOk) file.error = result;
    // Emptied even after a failure, so putChar has room again and writing can go on to the close.
    file.filled = 0;
}

void putChar(TextFile& file, char c) {
    if (file.filled == sizeof file.buffer) flush(file);
    file.buffer[file.filled++] = static_cast<unsigned char>(c);
}
}  // namespace

int openTextRead(TextFile& file, const char* name) {
    int handle = -1;
    int result = fileOpenRead(name, handle);
    startFile(file, handle, false);
    return result;
}

int createText(TextFile& file, const char* name) {
    int handle = -1;
    int result = fileCreate(name, handle);
    startFile(file, handle, true);
    return result;
}

int createHeldText(TextFile& file, const char* preferred, TextBase& name) {
    int handle = -1;
    int result = fileCreateHeld(preferred, name, handle);
    startFile(file, handle, true);
    return result;
}

int closeText(TextFile& file) {
    if (file.writing) flush(file);
    int result = fileClose(file.handle);
    if (result != dosOk && file.error == dosOk) file.error = result;
    return file.error;
}

void readText(TextFile& file, TextBase& text, int limit) {
    text.clear();
    // At the limit the rest of the line stays unread, for another readText or for skipLine.
    for (int count = 0; count < limit; ++count) {
        int c = peekChar(file);
        if (c < 0 || endsLine(c)) return;
        text.append(static_cast<char>(c));
        takeChar(file);
    }
}

void skipLine(TextFile& file) {
    for (;;) {
        int c = peekChar(file);
        if (c < 0) return;
        if (endsLine(c)) {
            takeLineEnd(file);
            return;
        }
        takeChar(file);
    }
}

bool readInteger(TextFile& file, long& value) {
    value = 0;
    int c = peekChar(file);
    while (c == ' ' || c == '\t' || c == cr || c == lf) {
        takeChar(file);
        c = peekChar(file);
    }
    bool negative = c == '-';
    bool hasSign = negative || c == '+';
    if (negative || c == '+') {
        takeChar(file);
        c = peekChar(file);
    }
    // The end of the file counts as 0, but not after a sign: a lone "-" there is refused.
    if (c < '0' || c > '9') return c < 0 && !hasSign;
    // Unsigned, so that an overlong number wraps instead of overflowing.
    unsigned long magnitude = 0;
    while (c >= '0' && c <= '9') {
        magnitude = magnitude * 10 + static_cast<unsigned long>(c - '0');
        takeChar(file);
        c = peekChar(file);
    }
    value = static_cast<long>(negative ? 0ul - magnitude : magnitude);
    return true;
}

void writeText(TextFile& file, const TextBase& text) {
    for (int i = 0; i < text.length(); ++i) putChar(file, text[i]);
}

void writeText(TextFile& file, const char* asciz) {
    while (*asciz != 0) putChar(file, *asciz++);
}

void writeInteger(TextFile& file, long value) {
    Text<12> digits;
    digits.appendNumber(value);
    writeText(file, digits);
}

void endLine(TextFile& file) {
    putChar(file, cr);
    putChar(file, lf);
}

int replaceTextFile(const char* name, void (*writeLines)(TextFile&)) {
    Text<16> temporary;
    int handle = -1;
    int result = fileCreateUnique(temporary, handle);
    if (result != dosOk) return result;
    // The 16 bytes the text can hold, and the NUL.
    char temporaryName[17];
    temporary.toAsciz(temporaryName);
    TextFile file;
    startFile(file, handle, true);
    writeLines(file);
    // Closing must come before the replacement: the last bytes go out only here, and the answer
    // covers the earlier writes too.
    result = closeText(file);
    if (result == dosOk) result = fileReplace(temporaryName, name);
    if (result != dosOk) fileDelete(temporaryName);
    return result;
}

}  // namespace zolt
