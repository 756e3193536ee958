// The DOS file handles of INT 21h. Names are ASCIZ in the data segment, which
// is DS, as DOS expects them.
#include "platform/dos/realmode.h"
#include "platform/files.h"

namespace zolt {

namespace {
unsigned short nearAddress(const void* pointer) {
    return static_cast<unsigned short>(reinterpret_cast<unsigned long>(pointer));
}

int dosError(bool failed, const Registers& r) { return failed ? r.ax : dosOk; }

int openOrCreate(unsigned short function, const char* name, int& handle) {
    Registers r{function, 0, 0, nearAddress(name), 0, 0};
    bool failed = callDos(r);
    if (!failed) handle = r.ax;
    return dosError(failed, r);
}
}  // namespace

// IOCTL 4400h: bit 7 of DX is set for a device such as CON or NUL.
int fileOpenRead(const char* name, int& handle) {
    int opened = openOrCreate(0x3D00, name, handle);
    if (opened != dosOk) return opened;
    Registers r{0x4400, static_cast<unsigned short>(handle), 0, 0, 0, 0};
    if (!callDos(r) && (r.dx & 0x80) == 0) return dosOk;
    fileClose(handle);
    handle = -1;
    return dosAccessDenied;
}

// 5Bh creates a new normal file (CX = 0) and fails where one exists.
int fileCreate(const char* name, int& handle) {
    fileDelete(name);
    return openOrCreate(0x5B00, name, handle);
}

// "ZT" and six hex digits of the BIOS clock, made by create new file (5Bh),
// which fails where the name is taken (50h): then the next number is tried.
// DOS's create unique file call (5Ah) would do on DOS, but DOSBox makes up
// the same names in every instance and replaces a file that has one.
int fileCreateUnique(TextBase& name, int& handle) {
    constexpr int tries = 16;
    constexpr int nameTaken = 0x50;
    unsigned long number = farWord(0x40, 0x6C) | static_cast<unsigned long>(farWord(0x40, 0x6E)) << 16;
    int error = nameTaken;
    for (int attempt = 0; attempt < tries && error == nameTaken; ++attempt, ++number) {
        char asciz[9] = "ZT";
        for (int digit = 0; digit < 6; ++digit) {
            unsigned nibble = (number >> (20 - 4 * digit)) & 0x0F;
            asciz[2 + digit] = static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
        }
        error = openOrCreate(0x5B00, asciz, handle);
        if (error == dosOk) name.assign(asciz);
    }
    return error;
}

// IOCTL 4409h: bit 12 of DX is set for a drive of the network redirector.
bool currentDriveIsRemote() {
    Registers r{0x4409, 0, 0, 0, 0, 0};
    return !callDos(r) && (r.dx & 0x1000) != 0;
}

// DOS has no lock that every network redirector keeps. On a local drive no
// other instance runs, and a file left under the name is replaced; on a
// network drive a file under the name may be another machine's, so the name
// counts as held wherever a file has it (create new file, 5Bh, fails with
// 50h) and a name of its own is made instead.
int fileCreateHeld(const char* preferred, TextBase& name, int& handle) {
    constexpr int nameTaken = 0x50;
    if (!currentDriveIsRemote()) {
        name.assign(preferred);
        return fileCreate(preferred, handle);
    }
    int error = openOrCreate(0x5B00, preferred, handle);
    if (error == dosOk) name.assign(preferred);
    if (error != nameTaken) return error;
    name.clear();
    return fileCreateUnique(name, handle);
}

void fileReleaseHeld() {}

int fileRead(int handle, void* buffer, unsigned count, unsigned& got) {
    Registers r{0x3F00, static_cast<unsigned short>(handle), static_cast<unsigned short>(count),
                nearAddress(buffer), 0, 0};
    bool failed = callDos(r);
    got = failed ? 0 : r.ax;
    return dosError(failed, r);
}

// A short write means the disk is full.
int fileWrite(int handle, const void* buffer, unsigned count) {
    Registers r{0x4000, static_cast<unsigned short>(handle), static_cast<unsigned short>(count),
                nearAddress(buffer), 0, 0};
    bool failed = callDos(r);
    if (failed) return r.ax;
    return r.ax < count ? dosWriteFault : dosOk;
}

int fileClose(int handle) {
    Registers r{0x3E00, static_cast<unsigned short>(handle), 0, 0, 0, 0};
    bool failed = callDos(r);
    return dosError(failed, r);
}

int fileDelete(const char* name) {
    Registers r{0x4100, 0, 0, nearAddress(name), 0, 0};
    bool failed = callDos(r);
    return dosError(failed, r);
}

// DOS renames only onto a free name, so the old file goes first.
int fileReplace(const char* from, const char* to) {
    int handle;
    int opened = fileOpenRead(from, handle);
    if (opened != dosOk) return opened;
    fileClose(handle);
    fileDelete(to);
    Registers r{0x5600, 0, 0, nearAddress(from), 0, nearAddress(to)};
    bool failed = callDos(r);
    return dosError(failed, r);
}

void hostFileName(const TextBase& name, TextBase& hostName) { hostName.assign(name); }

void endOnWholeCharacter(TextBase&) {}

}  // namespace zolt
