#include "settings/pwadpath.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int directoryKept = 67;
constexpr int nameKept = 8;
constexpr int extensionKept = 4;

bool isSeparator(char c) { return c == '\\' || c == ':' || c == '/'; }

// The index just past the last separator, 0 when there is none.
int directoryEnd(const TextBase& path) {
    for (int i = path.length(); i > 0; --i)
        if (isSeparator(path[i - 1])) return i;
    return 0;
}

// Appends path[from, to) to `text`, at most `kept` characters of it.
void appendPart(TextBase& text, const TextBase& path, int from, int to, int kept) {
    for (int i = from; i < to && i - from < kept; ++i) text.append(path[i]);
}

bool holdsBlank(const TextBase& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text[i] == ' ') return true;
    return false;
}
}  // namespace

void joinPwadPath(const TextBase& directory, const TextBase& name, TextBase& path) {
    path.assign(directory);
    path.append(!directory.isEmpty() && directory[0] == '/' ? '/' : '\\');
    path.append(name);
}

void splitPwadPath(const TextBase& path, TextBase& directory, TextBase& name) {
    int nameStart = directoryEnd(path);
    int dot = nameStart;
    while (dot < path.length() && path[dot] != '.') ++dot;

    Text<directoryKept> directoryPart;
    appendPart(directoryPart, path, 0, nameStart, directoryKept);
    directoryPart.truncate(directoryPart.length() - 1);
    Text<longestPwadName> namePart;
    if (hostNamesAreUnix()) {
        appendPart(namePart, path, nameStart, path.length(), longestPwadName);
    } else {
        appendPart(namePart, path, nameStart, dot, nameKept);
        appendPart(namePart, path, dot, path.length(), extensionKept);
    }

    directory.assign(directoryPart);
    name.assign(namePart);
}

bool pwadPathSplitsWhole(const TextBase& path) {
    Text<255> directory;
    Text<longestPwadName> name;
    splitPwadPath(path, directory, name);
    int nameStart = directoryEnd(path);
    bool directoryWhole = nameStart == 0 || directory.length() == nameStart - 1;
    return directoryWhole && name.length() == path.length() - nameStart;
}

bool pwadPartPasses(const TextBase& part) {
    for (int i = 0; i < part.length(); ++i) {
        // char may be signed; without the cast, characters above 0x7F could be negative and be
        // refused as control characters.
        unsigned char c = static_cast<unsigned char>(part[i]);
        if (c < ' ' || c == '"' || c == 0x7F) return false;
    }
    return true;
}

bool pwadSlotKeeps(const TextBase& directory, const TextBase& name) {
    Text<255> path;
    joinPwadPath(directory, name, path);
    if (path.length() != directory.length() + 1 + name.length()) return false;
    // The path's own text takes its directory part back: two texts of 255
    // bytes would make a large frame on the DOS stack.
    Text<longestPwadName> nameBack;
    splitPwadPath(path, path, nameBack);
    return path == directory && nameBack == name && pwadPartPasses(directory) &&
           pwadPartPasses(name);
}

// A directory of 66 characters and its separator just fill the 67 that splitPwadPath keeps; one of
// 67 would come back with 66.
bool pwadDirectoryFits(int length) { return length < directoryKept; }

void appendPwadArgument(TextBase& line, const TextBase& directory, const TextBase& name) {
    Text<255> path;
    joinPwadPath(directory, name, path);
    hostFileName(path, path);
    bool quoted = holdsBlank(path);
    if (quoted) line.append('"');
    line.append(path);
    if (quoted) line.append('"');
}

void movePwadSlot(int from, int to) {
    settings.pwadName[to] = settings.pwadName[from];
    settings.pwadDir[to] = settings.pwadDir[from];
    settings.pwadAsRead[to] = settings.pwadAsRead[from];
    settings.pwadName[from].clear();
    settings.pwadDir[from].clear();
    settings.pwadAsRead[from] = false;
}

namespace {
bool endsWithCaseless(const TextBase& name, const char* end) {
    int length = 0;
    while (end[length] != '\0') ++length;
    if (name.length() < length) return false;
    for (int i = 0; i < length; ++i) {
        char c = name[name.length() - length + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != end[i]) return false;
    }
    return true;
}
}  // namespace

bool namesPatch(const TextBase& name) {
    return endsWithCaseless(name, ".DEH") || endsWithCaseless(name, ".BEX");
}

void gatherPwadSlots() {
    int filled = 0;
    for (int slot = 0; slot < pwadSlots; ++slot) {
        if (settings.pwadName[slot].isEmpty()) continue;
        if (slot != filled) movePwadSlot(slot, filled);
        ++filled;
    }
    for (int slot = filled; slot < pwadSlots; ++slot) {
        settings.pwadName[slot].clear();
        settings.pwadDir[slot].clear();
        settings.pwadAsRead[slot] = false;
    }
    pwadNext = static_cast<unsigned>(filled + 1);
}

}  // namespace zolt
