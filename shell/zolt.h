#pragma once

namespace zolt {

// The program: start-up, the main screen and its loop, the normal end.
[[noreturn]] void zoltMain();

}  // namespace zolt
