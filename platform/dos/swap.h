#pragma once

namespace zolt {

// Swapping ZOLT's image out while a program runs (swap.s), to XMS or, without
// an XMS block, to a swap file, so that it keeps only its resident part and
// its PSP in conventional memory. The swap file gets a name no file has
// (create new file), in the directory TEMP or TMP names, else (or where it
// cannot be made there) in the current directory, so that two instances in
// one game directory never share one; it begins with a mark of the
// swap-out, and a file whose mark is not its own is never read back.

// At start-up: takes an XMS block the size of the image when an XMS driver
// has one; else the image will go to the swap file.
void startSwapping();
// At the end: gives the XMS block back.
void stopSwapping();
// Runs the program as executeProgram does, with the image swapped out;
// -1 when it could not be swapped out (nothing has run then: the swap file
// could not be created or written whole). When the image cannot come back,
// ZOLT says so and ends with exit code 255.
int executeSwapped(const char* path, void* parameterBlock);

}  // namespace zolt
