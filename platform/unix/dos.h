#pragma once
// The program's command line, as main() found it.

void recordFirstArgument(const char* argument);
