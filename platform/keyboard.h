#pragma once

namespace zolt {

// The BIOS keyboard: an extended key reads as 0, then its scan code.

constexpr unsigned char keyEnter = 13;
constexpr unsigned char keyEscape = 27;
constexpr unsigned char keyBackspace = 8;

bool keyAvailable();
unsigned char readKey();  // waits for a key
// Waits until a key is available and leaves it to be read. Meanwhile
// nothing polls the mouse.
void waitForKey();

}  // namespace zolt
