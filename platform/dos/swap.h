#pragma once
// Swapping ZOLT's image out to XMS while a program runs (swap.s), so that it
// keeps only its resident part and its PSP in conventional memory.

// At start-up: takes an XMS block the size of the image when an XMS driver
// has one. False when there is none; programs then run with ZOLT resident.
bool startSwapping();
// At the end: gives the XMS block back.
void stopSwapping();
// Runs the program as executeProgram does, with the image swapped out;
// -1 when it could not be swapped out (nothing has run then).
int executeSwapped(const char* path, void* parameterBlock);
