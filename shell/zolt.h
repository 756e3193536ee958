#pragma once
// The program: start-up, the main screen and its loop, the normal end.
[[noreturn]] void zoltMain();
