#pragma once
#include "platform/text.h"

namespace zolt {

struct Date {
    int year, month, day;
};

Date today();
// The current directory of the current drive: drive letter, colon, backslash
// and path; a root ends with its backslash.
void currentDirectory(TextBase& directory);
// The longest current directory the program keeps, to come back to it.
constexpr int longestStartDirectory = 255;
// A leading drive letter and colon also change the current drive.
int changeDirectory(const TextBase& path);
// The first command-line argument; empty when there is none.
void firstArgument(TextBase& argument);
// The variable's value, its name matched in upper case; empty when absent.
void environmentValue(const char* name, TextBase& value);
[[noreturn]] void exitProgram(int code);
// Makes the drive of the letter (A-Z) current; an error code when there is no
// such drive.
int changeDrive(char letter);

}  // namespace zolt
