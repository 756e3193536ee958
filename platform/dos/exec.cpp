#include "platform/dos/exec.h"
#include "platform/dos/realmode.h"
#include "platform/dos/swap.h"

namespace zolt {

namespace {
constexpr int maximumTail = 126;

struct [[gnu::packed]] ParameterBlock {
    unsigned short environment;  // 0: a copy of this program's
    unsigned short tailOffset, tailSegment;
    unsigned short fcb1Offset, fcb1Segment;
    unsigned short fcb2Offset, fcb2Segment;
};

// The two FCBs DOS copies into the new PSP: no drive, blank names.
const char blankFcb[16] = {0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
char commandTail[maximumTail + 2];
unsigned started = 0;

unsigned short nearAddress(const void* pointer) {
    return static_cast<unsigned short>(reinterpret_cast<unsigned long>(pointer));
}
}  // namespace

extern "C" int dosExecute(const char* path, ParameterBlock* block);

int executeProgram(const char* path, const char* tail, bool swapOut) {
    int length = 0;
    while (length < maximumTail && tail[length] != 0) {
        commandTail[1 + length] = tail[length];
        ++length;
    }
    commandTail[0] = static_cast<char>(length);
    commandTail[1 + length] = '\r';
    unsigned short segment = dataSegment();
    ParameterBlock block{0, nearAddress(commandTail), segment, nearAddress(blankFcb), segment,
                         nearAddress(blankFcb), segment};
    ++started;
    if (swapOut) {
        // -1: the image could not be swapped out, and the program runs with ZOLT resident.
        int error = executeSwapped(path, &block);
        if (error != -1) return error;
    }
    return dosExecute(path, &block);
}

unsigned programsStarted() { return started; }

int lastExitCode() {
    Registers r{0x4D00, 0, 0, 0, 0, 0};
    callDos(r);
    return r.ax & 0xFF;
}

}  // namespace zolt
