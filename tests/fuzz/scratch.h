#pragma once
// A scratch directory for a fuzz target, made the current directory for the
// whole run and removed at its end. It lies in memory where the machine has
// a memory file system, so that the writes of millions of inputs cost no disk.

void enterScratchDirectory();
// Replaces the file `name` in the current directory with the bytes.
void writeScratchFile(const char* name, const unsigned char* bytes, unsigned long size);
