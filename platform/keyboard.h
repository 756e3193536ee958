#pragma once

namespace zolt {

// The BIOS keyboard: an extended key reads as 0, then its scan code.

constexpr unsigned char keyEnter = 13;
constexpr unsigned char keyEscape = 27;
constexpr unsigned char keyBackspace = 8;

bool keyAvailable();
unsigned char readKey();  // waits for a key

}  // namespace zolt
