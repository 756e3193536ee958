#include "settings/pwadpath.h"

namespace {
constexpr int directoryKept = 67;
constexpr int nameKept = 8;
constexpr int extensionKept = 4;

// The index just past the last "\" or ":", 0 when there is none.
int directoryEnd(const TextBase& path) {
    for (int i = path.length(); i > 0; --i)
        if (path[i - 1] == '\\' || path[i - 1] == ':') return i;
    return 0;
}

// Appends path[from, to) to `text`, at most `kept` characters of it.
void appendPart(TextBase& text, const TextBase& path, int from, int to, int kept) {
    for (int i = from; i < to && i - from < kept; ++i) text.append(path[i]);
}
}  // namespace

void splitPwadPath(const TextBase& path, TextBase& directory, TextBase& name) {
    int nameStart = directoryEnd(path);
    int dot = nameStart;
    while (dot < path.length() && path[dot] != '.') ++dot;

    Text<directoryKept> directoryPart;
    appendPart(directoryPart, path, 0, nameStart, directoryKept);
    directoryPart.truncate(directoryPart.length() - 1);
    Text<nameKept + extensionKept> namePart;
    appendPart(namePart, path, nameStart, dot, nameKept);
    appendPart(namePart, path, dot, path.length(), extensionKept);

    directory.assign(directoryPart);
    name.assign(namePart);
}
