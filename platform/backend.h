#pragma once

namespace zolt {

// What each backend (simulated machine, Unix terminal, DOS) provides below the
// portable platform code, beside the services of mouse.h, sound.h, dos.h,
// files.h and the DAC access of palette.h. The core never calls these.

// Called at every wait for input or time, so that what was drawn is seen.
void presentScreen();

bool backendKeyAvailable();
// Whether a key is in the buffer now, without a poll: it never waits and, on
// a scripted machine, never lets the script go on.
bool backendKeyWaiting();
unsigned char backendReadKey();
// Sleeps until a key may be there; a backend that cannot sleep returns at
// once and is asked again.
void backendWaitForKey();
void backendFlushKeys();
// True once for each Ctrl-Break pressed since the last call.
bool backendBreakPressed();

// Told before the 64 steps of a fade, so that a backend can show it its way.
enum class Fade { in, out };
void backendFadeStarts(Fade direction);

}  // namespace zolt
