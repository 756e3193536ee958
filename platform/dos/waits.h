#pragma once

namespace zolt {

// What the program has waited for so far: the milliseconds of its pauses and
// tones, and its waits for the vertical retrace. A scripted test build keeps
// its clock by them, as the simulated machine does.
unsigned long millisecondsWaited();
unsigned long retracesWaited();

}  // namespace zolt
