#pragma once

namespace zolt {

// ZOLT.CFG as the user sees it: the status screen's line on what was read,
// and the message where the settings could not be saved.

// Reads the settings and names the case on the status screen's next line.
// Pre: pwadNext is 1.
void loadSettings();
// Saves the settings, leaving the cursor at column 1, row 24 in light grey;
// where they could not be written, the cleared screen says so.
void saveSettings();

}  // namespace zolt
