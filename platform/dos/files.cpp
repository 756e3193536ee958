// The DOS file handles of INT 21h. Names are ASCIZ in the data segment, which
// is DS, as DOS expects them.
#include "platform/dos/realmode.h"
#include "platform/files.h"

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

// 5Ah makes up the name after the directory ".\\" and answers it there.
int fileCreateUnique(TextBase& name, int& handle) {
    char path[16] = ".\\";
    Registers r{0x5A00, 0, 0, nearAddress(path), 0, 0};
    bool failed = callDos(r);
    if (failed) return r.ax;
    handle = r.ax;
    name.assign(path);
    return dosOk;
}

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
