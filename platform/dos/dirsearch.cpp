// The directory search of DOS functions 4Eh and 4Fh, in a disk transfer area
// of our own, set before every call: a started program or DOS itself may have
// moved it, and the search state lives in it between the calls.
#include "platform/dirsearch.h"
#include "platform/dos/realmode.h"

namespace zolt {

namespace {
struct [[gnu::packed]] DiskTransferArea {
    unsigned char searchState[21];
    unsigned char attributes;
    unsigned short time, date;
    unsigned long size;
    char name[13];
};

DiskTransferArea area;

unsigned short nearAddress(const void* pointer) {
    return static_cast<unsigned short>(reinterpret_cast<unsigned long>(pointer));
}

void useOwnArea() {
    Registers r{0x1A00, 0, 0, nearAddress(&area), 0, 0};
    callDos(r);
}

int answer(bool failed, const Registers& r, DirectoryEntry& entry) {
    if (failed) return r.ax;
    entry.name.clear();
    for (int i = 0; i < 12 && area.name[i] != 0; ++i) entry.name.append(area.name[i]);
    entry.attributes = area.attributes;
    return 0;
}
}  // namespace

int findFirstEntry(unsigned char attributes, DirectoryEntry& entry) {
    useOwnArea();
    Registers r{0x4E00, 0, attributes, nearAddress("*.*"), 0, 0};
    bool failed = callDos(r);
    return answer(failed, r, entry);
}

int findNextEntry(DirectoryEntry& entry) {
    useOwnArea();
    Registers r{0x4F00, 0, 0, 0, 0, 0};
    bool failed = callDos(r);
    return answer(failed, r, entry);
}

}  // namespace zolt
