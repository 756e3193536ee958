#pragma once
// The interrupt vectors ZOLT takes over: Ctrl-Break (1Bh), Ctrl-C (23h) and
// the critical error handler (24h). Around every program it starts they are
// handed back, so that program sees the system's own handlers.

void takeOverVectors();
void handBackVectors();
