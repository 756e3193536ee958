#pragma once

namespace zolt {

// The machine below the DOS backend: software interrupts with their
// registers, memory outside the data segment through FS, and I/O ports.
// FS is free for this: the compiler never uses it, and DS = ES = SS always
// hold the data segment.

struct Registers {
    unsigned short ax, bx, cx, dx, si, di;
};

// Calls interrupt N with the registers in and out; answers the carry flag.
// BP is saved around the call, as some BIOS services destroy it.
template <unsigned char N>
inline bool callInterrupt(Registers& r) {
    bool carry;
    asm volatile("pushl %%ebp\n\tint %[n]\n\tpopl %%ebp\n\tsetc %[carry]"
                 : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di),
                   [carry] "=qm"(carry)
                 : [n] "i"(N)
                 : "memory", "cc");
    return carry;
}

inline bool callDos(Registers& r) { return callInterrupt<0x21>(r); }

inline unsigned char farByte(unsigned short segment, unsigned short offset) {
    unsigned char value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%2), %0"
                 : "=q"(value)
                 : "r"(segment), "r"(static_cast<unsigned long>(offset))
                 : "memory");
    return value;
}

inline unsigned short farWord(unsigned short segment, unsigned short offset) {
    unsigned short value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%2), %0"
                 : "=r"(value)
                 : "r"(segment), "r"(static_cast<unsigned long>(offset))
                 : "memory");
    return value;
}

inline void setFarWord(unsigned short segment, unsigned short offset, unsigned short value) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%2)"
                 :
                 : "r"(segment), "r"(value), "r"(static_cast<unsigned long>(offset))
                 : "memory");
}

inline unsigned short dataSegment() {
    unsigned short segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

inline unsigned short codeSegment() {
    unsigned short segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

inline void outByte(unsigned short port, unsigned char value) {
    asm volatile("outb %0, %w1" : : "a"(value), "Nd"(port));
}

inline unsigned char inByte(unsigned short port) {
    unsigned char value;
    asm volatile("inb %w1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

inline void disableInterrupts() { asm volatile("cli" ::: "memory"); }
inline void enableInterrupts() { asm volatile("sti" ::: "memory"); }

// The program's PSP, kept by the start-up code.
extern "C" unsigned short pspSegment;

}  // namespace zolt
