// The DOS services that are not files or directories, over the process.
#include "platform/dos.h"
#include "platform/unix/dos.h"
#include "platform/unix/present.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace zolt {

namespace {
std::string argument;

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void recordFirstArgument(const char* text) { argument = text != nullptr ? text : ""; }

Date today() {
    std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void firstArgument(TextBase& text) {
    text.assign(argument.data(), static_cast<int>(argument.size()));
}

// DOS keeps its variable names in upper case; Unix names may be in any.
void environmentValue(const char* name, TextBase& value) {
    std::string wanted = upperCase(name);
    value.clear();
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals == nullptr) continue;
        std::string variable(*entry, static_cast<size_t>(equals - *entry));
        if (upperCase(variable) != wanted) continue;
        value.assign(equals + 1);
        if (variable == wanted) return;
    }
}

void exitProgram(int code) {
    endScreen();
    std::exit(code);
}

}  // namespace zolt
