#pragma once

namespace zolt {

// ZOLT.CFG: a banner, then one line per setting of a 21-character label and
// the value, CP437 with CR LF line ends.

constexpr int configBannerLines = 6;
constexpr int configDataLines = 49;
// Every line of the file; the build also reads this line for the scripted
// tests (tests/CMakeLists.txt).
constexpr int configLines = 55;
static_assert(configLines == configBannerLines + configDataLines);

// Fills the settings from ZOLT.CFG and reports on the status screen which
// case applied. Pre: pwadNext is 1; it is advanced once per PWAD line read.
void readSettings();
// Replaces ZOLT.CFG with the current settings, unless the reading found it
// unreadable, and leaves the cursor at column 1, row 24 in light grey.
void writeSettings();

}  // namespace zolt
