#include "platform/commandsearch.h"
#include "platform/dos.h"
#include "platform/files.h"

namespace zolt {

namespace {
constexpr const char* extensions[] = {".COM", ".EXE", ".BAT"};
constexpr int longestPath = 79;

bool hasExtension(const TextBase& name) {
    for (int i = 0; i < name.length(); ++i)
        if (name[i] == '.') return true;
    return false;
}

bool isFile(const TextBase& path) {
    char asciz[longestPath + 1];
    path.toAsciz(asciz);
    int handle = -1;
    if (fileOpenRead(asciz, handle) != dosOk) return false;
    fileClose(handle);
    return true;
}

// `directory` empty for the current one.
bool foundIn(const TextBase& directory, const TextBase& program) {
    Text<longestPath> path;
    path = directory;
    if (!directory.isEmpty() && directory[directory.length() - 1] != '\\' &&
        directory[directory.length() - 1] != ':')
        path.append('\\');
    path.append(program);
    if (hasExtension(program)) return isFile(path);
    for (const char* extension : extensions) {
        Text<longestPath> candidate;
        candidate = path;
        candidate.append(extension);
        if (isFile(candidate)) return true;
    }
    return false;
}
}  // namespace

bool foundOnPath(const TextBase& program) {
    if (foundIn(Text<1>(), program)) return true;
    Text<255> path;
    environmentValue("PATH", path);
    Text<longestPath> directory;
    for (int i = 0; i <= path.length(); ++i) {
        if (i < path.length() && path[i] != ';') {
            directory.append(path[i]);
            continue;
        }
        if (!directory.isEmpty() && foundIn(directory, program)) return true;
        directory.clear();
    }
    return false;
}

}  // namespace zolt
