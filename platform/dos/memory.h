#pragma once

namespace zolt {

// The program's own memory block: the PSP, the code, and the data segment
// with its bss and stack. Nothing else is allocated.

// Shrinks the block DOS gave the program to what it uses, so that a started
// program gets the rest of conventional memory.
void shrinkMemoryBlock();
// Paragraphs from the PSP to the end of the stack.
unsigned short programParagraphs();

}  // namespace zolt
