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

int fileOpenRead(const char* name, int& handle) { return openOrCreate(0x3D00, name, handle); }

// CX = 0: a normal file.
int fileCreate(const char* name, int& handle) { return openOrCreate(0x3C00, name, handle); }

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

}  // namespace zolt
