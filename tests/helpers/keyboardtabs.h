#pragma once
// Keyboard mode's Tab stops, found by pressing: a test names the cell it
// wants the pointer at, not how many stops lie before it.

#include <initializer_list>
#include <string>

// The script of keyboard mode (no mouse driver, "/keyb") with `keys`.
std::string keyboardRun(const std::string& keys);
// The lines "key Tab" (or another key, such as "Shift-Tab") that take the
// pointer, once `before` has run in a directory holding `files`, to the stop
// at (column, row), 1-based. Fails the test, and gives no line, where no
// number of presses up to a round of the screen's stops reaches it.
std::string tabsUntil(std::initializer_list<const char*> files, const std::string& before,
                      int column, int row, const std::string& key = "Tab");
