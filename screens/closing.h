#pragma once

namespace zolt {

// The last screen: drawn while the palette is black, faded in, and then the
// settings are written. Pre: the palette has been faded out.
void showClosingScreen();

}  // namespace zolt
