#pragma once

namespace zolt {

// The PC speaker and the millisecond pause; both block.

void tone(unsigned hertz, unsigned milliseconds);
void pause(unsigned milliseconds);

}  // namespace zolt
