// The interrupt vectors ZOLT takes over: Ctrl-Break (1Bh), Ctrl-C (23h) and
// the critical error handler (24h).
#include "platform/dos/vectors.h"
#include "platform/programs.h"
#include "platform/dos/realmode.h"

namespace zolt {

extern "C" void breakHandler();
extern "C" void ctrlCHandler();
extern "C" void criticalErrorHandler();

namespace {
struct Vector {
    unsigned char number;
    void (*handler)();
    // Filled by takeOverVectors just before it overwrites the entry.
    unsigned short savedOffset, savedSegment;
};

Vector vectors[] = {
    {0x1B, breakHandler, 0, 0},
    {0x23, ctrlCHandler, 0, 0},
    {0x24, criticalErrorHandler, 0, 0},
};
// Keeps a second take-over from saving ZOLT's own handlers as the old ones, which would lose the
// originals.
bool installed = false;

// An entry is four bytes in segment 0, offset word then segment word: 1Bh has its offset at 1Bh *
// 4 = 6Ch and its segment at 6Eh.
unsigned short tableOffset(const Vector& vector) { return vector.number * 4; }

// The handler's address is its offset in the code segment.
unsigned short handlerOffset(void (*handler)()) {
    return static_cast<unsigned short>(reinterpret_cast<unsigned long>(handler));
}
}  // namespace

void takeOverVectors() {
    if (installed) return;
    // An entry changes in two writes; an interrupt between them could jump to a new offset in the
    // old segment.
    disableInterrupts();
    for (Vector& vector : vectors) {
        vector.savedOffset = farWord(0, tableOffset(vector));
        vector.savedSegment = farWord(0, tableOffset(vector) + 2);
        setFarWord(0, tableOffset(vector), handlerOffset(vector.handler));
        setFarWord(0, tableOffset(vector) + 2, codeSegment());
    }
    enableInterrupts();
    installed = true;
}

// Does nothing unless a take-over came first, so the table's initial zeros never reach the
// vectors.
void handBackVectors() {
    if (!installed) return;
    disableInterrupts();
    for (const Vector& vector : vectors) {
        setFarWord(0, tableOffset(vector), vector.savedOffset);
        setFarWord(0, tableOffset(vector) + 2, vector.savedSegment);
    }
    enableInterrupts();
    installed = false;
}

bool vectorsTakenOver() { return installed; }

}  // namespace zolt
