#pragma once

namespace zolt {

// The program's command line, as main() found it.

void recordFirstArgument(const char* argument);

}  // namespace zolt
