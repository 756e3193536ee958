#include "platform/unix/colormode.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"

#include <cstdlib>
#include <cstring>

namespace {
// Terminals answer in order, so the answer to the device attributes query
// (DA1, which every terminal answers) says that a palette answer will not come.
constexpr char paletteQuery[] = "\x1b]4;1;?\x1b\\\x1b[c";
constexpr long long replyWaitMicroseconds = 500000;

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

ColorMode chooseColorMode() {
    if (named("ZOLT_COLORS", "palette")) return ColorMode::palette;
    if (named("ZOLT_COLORS", "truecolor")) return ColorMode::trueColor;
    if (named("ZOLT_COLORS", "basic")) return ColorMode::basic;
    if (terminalHasPalette()) return ColorMode::palette;
    if (named("COLORTERM", "truecolor") || named("COLORTERM", "24bit")) return ColorMode::trueColor;
    return ColorMode::basic;
}
