#include "platform/unix/colormode.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace zolt {

namespace {
// Terminals answer in order, so the answer to the device attributes query
// (DA1, which every terminal answers) says that a palette answer will not come.
constexpr char paletteQuery[] = "\x1b]4;1;?\x1b\\\x1b[c";
constexpr long long replyWaitMicroseconds = 500000;

struct ModeName {
    const char* name;
    ColorMode mode;
};
constexpr ModeName modeNames[] = {
    {"palette", ColorMode::palette},
    {"truecolor", ColorMode::trueColor},
    {"basic", ColorMode::basic},
};

bool named(const char* variable, const char* value) {
    const char* text = std::getenv(variable);
    return text != nullptr && std::strcmp(text, value) == 0;
}

bool terminalHasPalette() {
    TerminalEvents& events = terminalEvents();
    writeTerminal(paletteQuery);
    long long deadline = nowMicroseconds() + replyWaitMicroseconds;
    while (!events.deviceReplied && !events.paletteReplied) {
        long long left = deadline - nowMicroseconds();
        if (left <= 0) break;
        takeInput(static_cast<int>((left + 999) / 1000));
    }
    return events.paletteReplied;
}
}  // namespace

bool requestedColorMode(ColorMode& mode, std::string& problem) {
    const char* text = std::getenv("ZOLT_COLORS");
    if (text == nullptr) return false;
    for (const ModeName& each : modeNames) {
        if (strcasecmp(text, each.name) == 0) {
            mode = each.mode;
            return true;
        }
    }
    problem = std::string("ZOLT_COLORS=\"") + text +
              "\" is not understood; it takes palette, truecolor or basic.";
    return false;
}

ColorMode detectedColorMode(bool linuxConsole) {
    if (linuxConsole || terminalHasPalette()) return ColorMode::palette;
    if (named("COLORTERM", "truecolor") || named("COLORTERM", "24bit")) return ColorMode::trueColor;
    return ColorMode::basic;
}

}  // namespace zolt
