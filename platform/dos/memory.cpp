#include "platform/dos/memory.h"
#include "platform/dos/realmode.h"

namespace zolt {

extern "C" char dataParagraphs[];  // a linker symbol: its address is its value

unsigned short programParagraphs() {
    unsigned long paragraphs = reinterpret_cast<unsigned long>(dataParagraphs);
    return static_cast<unsigned short>(dataSegment() + paragraphs - pspSegment);
}

void shrinkMemoryBlock() {
    unsigned short size = programParagraphs();
    unsigned short psp = pspSegment;
    unsigned short function = 0x4A00;
    // ES names the block; it must equal DS again afterwards.
    asm volatile("movw %w2, %%es\n\tint $0x21\n\tpushw %%ds\n\tpopw %%es"
                 : "+a"(function), "+b"(size)
                 : "r"(psp)
                 : "memory", "cc");
}

}  // namespace zolt
