#pragma once
// The two Unix options: zolt --help and zolt --version, answered on standard
// output before anything looks at the terminal.

namespace zolt {

// True when the first argument is one of them, once it has been answered.
bool answersInfoOption(const char* firstArgument);

}  // namespace zolt
