#pragma once
// Text from outside (a path, a variable's value) written to the terminal
// outside the program's own screen, as on standard error: its control
// characters would act on the terminal (an OSC setting the window title, a
// CSI moving the cursor), so they are shown as "\xHH" instead. Those are the
// C0 controls, DEL, and the C1 controls whether they come as UTF-8 or as
// single bytes (and a byte that is no part of a UTF-8 character). Where the
// terminal takes no UTF-8 (`utf8` false), every byte from 80h to 9Fh is a C1
// control, inside a UTF-8 character or not.

#include <string>

namespace zolt {

std::string escapedControls(const std::string& text, bool utf8);

}  // namespace zolt
