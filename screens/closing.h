#pragma once

namespace zolt {

// The last screen: drawn while the palette is black, then faded in; the
// shell saves the settings after it. Pre: the palette has been faded out.
void showClosingScreen();

}  // namespace zolt
