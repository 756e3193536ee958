#pragma once

namespace zolt {

// Every wait of the program is timed by the timer's channel 2, which counts
// at 1193182 Hz; the speaker is its output. Polling its counter gives waits
// right to a fraction of a millisecond without touching channel 0, the BIOS
// clock.

constexpr unsigned long timerHertz = 1193182;

enum class Channel2Mode : unsigned char { rateGenerator = 2, squareWave = 3 };

// Programs channel 2 with its gate open; a reload of 0 counts 65536.
void startChannel2(Channel2Mode mode, unsigned short reload);
// Waits while channel 2, started as given, runs for that many milliseconds.
void waitChannel2(Channel2Mode mode, unsigned short reload, unsigned milliseconds);
// The speaker's gate and data bits of port 61h.
void setSpeakerBits(bool gate, bool data);

}  // namespace zolt
