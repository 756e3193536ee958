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

// What the reading found. Anything but a settings file read whole leaves
// the defaults.
enum class ConfigRead : unsigned char { file, missing, unreadable };

// Fills the settings from ZOLT.CFG and answers which case applied; it shows
// nothing (the shell does). Pre: pwadNext is 1; it is advanced once per PWAD
// line read.
ConfigRead readSettings();
// Replaces ZOLT.CFG with the current settings, unless the reading found it
// unreadable and keeps it as it is; false when it could not be written.
bool writeSettings();

}  // namespace zolt
