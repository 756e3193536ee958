// The current drive and directory.
#include "platform/dos.h"
#include "platform/dos/realmode.h"
#include "platform/files.h"

namespace zolt {

namespace {
constexpr int invalidDrive = 15;

int currentDrive() {
    Registers r{0x1900, 0, 0, 0, 0, 0};
    callDos(r);
    return r.ax & 0xFF;  // 0 is A:
}

void selectDrive(int drive) {
    Registers r{0x0E00, 0, 0, static_cast<unsigned short>(drive), 0, 0};
    callDos(r);
}

int driveOf(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}
}  // namespace

void currentDirectory(TextBase& directory) {
    char path[64];
    Registers r{0x4700, 0, 0, 0, static_cast<unsigned short>(reinterpret_cast<unsigned long>(path)), 0};
    if (callDos(r)) path[0] = 0;
    directory.clear();
    directory.append(static_cast<char>('A' + currentDrive()));
    directory.append(":\\");
    directory.append(path);
}

// DOS selects any drive number it is given without an error; only the drive
// that is current afterwards tells.
int changeDrive(char letter) {
    int drive = driveOf(letter);
    if (drive < 0) return invalidDrive;
    selectDrive(drive);
    return currentDrive() == drive ? dosOk : invalidDrive;
}

// DOS changes the directory of the drive a path names, not the current drive,
// so a leading drive is selected first.
int changeDirectory(const TextBase& path) {
    char asciz[256];
    path.toAsciz(asciz);
    if (path.length() >= 2 && path[1] == ':') {
        int error = changeDrive(path[0]);
        if (error != dosOk || path.length() == 2) return error;
    }
    Registers r{0x3B00, 0, 0, static_cast<unsigned short>(reinterpret_cast<unsigned long>(asciz)), 0, 0};
    return callDos(r) ? r.ax : dosOk;
}

}  // namespace zolt
