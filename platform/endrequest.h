#pragma once

namespace zolt {

// The user's request to end the program by other means than the program's
// own keys: a terminal's interrupt key, or a key pressed while the screen
// cannot be shown. Until the program names its orderly end, such a request is
// Ctrl-Break. From then on the interrupt key is the Esc key, and a request
// that cannot wait for the program's own input runs `end`, which does not
// return, with the exit code given. A backend without such requests never
// looks.

using OrderlyEnd = void (*)(int exitCode);

void setOrderlyEnd(OrderlyEnd end);
// nullptr until the program has named it.
OrderlyEnd orderlyEnd();

}  // namespace zolt
