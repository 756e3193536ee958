#include "platform/dos/swap.h"
#include "platform/dos.h"
#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"
#include "platform/text.h"

namespace zolt {

extern "C" char swapBytes[];  // linker symbols: their addresses are their values
extern "C" void swapSetUp(unsigned long entry, unsigned handle, unsigned paragraphs, unsigned psp);
extern "C" unsigned long xmsFunction(unsigned long entry, unsigned ax, unsigned dx);
extern "C" int swapExecute(const char* path, void* parameterBlock, const char* swapDirectory);

namespace {
unsigned long xmsEntry = 0;
unsigned short xmsHandle = 0;
bool swapping = false;

// INT 2Fh function 4300h: AL = 80h when an XMS driver is there; 4310h gives
// its entry point in ES:BX.
unsigned long findXmsDriver() {
    Registers r{0x4300, 0, 0, 0, 0, 0};
    callInterrupt<0x2F>(r);
    if ((r.ax & 0xFF) != 0x80) return 0;
    unsigned short function = 0x4310, offset = 0, segment = 0;
    asm volatile("int $0x2F\n\tmovw %%es, %1\n\tpushw %%ds\n\tpopw %%es"
                 : "+a"(function), "=r"(segment), "=b"(offset)
                 :
                 : "memory", "cc");
    return static_cast<unsigned long>(segment) << 16 | offset;
}

// An XMS block the size of the image, or 0 when there is none.
unsigned long allocateXms() {
    unsigned long entry = findXmsDriver();
    if (entry == 0) return 0;
    unsigned long bytes = reinterpret_cast<unsigned long>(swapBytes);
    unsigned kilobytes = static_cast<unsigned>((bytes + 1023) / 1024);
    unsigned long answer = xmsFunction(entry, 0x0900, kilobytes);  // allocate
    if ((answer & 0xFFFF) != 1) return 0;
    xmsHandle = static_cast<unsigned short>(answer >> 16);
    return entry;
}

// Where DOS's create-unique-file call puts its name: at most 68 characters,
// ending in a backslash, so that the name it adds fits the swap file's path.
constexpr int swapDirectoryLimit = 68;

bool isWholePath(const TextBase& path) {
    return path.length() >= 3 && path.length() < swapDirectoryLimit && path[1] == ':' &&
           path[2] == '\\' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Where the swap file may go, in the order tried: TEMP, TMP, where each
// names a whole path with its drive (the program that runs may change the
// current drive and directory), then the current directory, which is the
// game directory. False when the candidate has nothing to offer.
constexpr int swapCandidates = 3;

bool swapDirectory(int candidate, char* asciz) {
    constexpr const char* variables[] = {"TEMP", "TMP"};
    Text<swapDirectoryLimit> directory;
    if (candidate < 2) {
        Text<255> value;
        environmentValue(variables[candidate], value);
        if (!isWholePath(value)) return false;
        directory = value;
    } else {
        currentDirectory(directory);
    }
    if (directory[directory.length() - 1] != '\\') directory.append('\\');
    directory.toAsciz(asciz);
    return true;
}
}  // namespace

void startSwapping() {
    xmsEntry = allocateXms();
    // Entry 0 sends the image to the swap file.
    swapSetUp(xmsEntry, xmsHandle, programParagraphs(), pspSegment);
    swapping = true;
}

void stopSwapping() {
    if (!swapping) return;
    if (xmsEntry != 0) xmsFunction(xmsEntry, 0x0A00, xmsHandle);  // free
    swapping = false;
}

int executeSwapped(const char* path, void* parameterBlock) {
    if (!swapping) return -1;
    char directory[swapDirectoryLimit + 1] = {};
    if (xmsEntry != 0) return swapExecute(path, parameterBlock, directory);
    // A TEMP that names a drive or directory that is not there (or full)
    // leaves the file to the next place: nothing has changed after a -1.
    for (int candidate = 0; candidate < swapCandidates; ++candidate) {
        if (!swapDirectory(candidate, directory)) continue;
        int result = swapExecute(path, parameterBlock, directory);
        if (result != -1) return result;
    }
    return -1;
}

}  // namespace zolt
