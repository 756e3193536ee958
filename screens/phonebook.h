#pragma once

namespace zolt {

// The phonebook: 80 names and numbers kept in ZOLT.NUM. A left click on an
// entry makes its number the call number, a right click edits it; the file is
// rewritten whole when the screen is left.
void openPhonebook();

}  // namespace zolt
