/*
 * Picks how colours reach the terminal, either from a mode named in the environment or from what
 * is known of the terminal. Both sources end in the same enumeration, and the first reports a name
 * it cannot match.
 */
#include "platform/unix/colormode.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace zolt {

namespace {
struct ModeName {
    const char* name;
    ColorMode mode;
};
// The message for an unknown name lists these by hand, so a new entry belongs there too.
constexpr ModeName modeNames[] = {
    {"palette", ColorMode::palette},
    {"truecolor", ColorMode::trueColor},
    {"basic", ColorMode::basic},
};

bool named(const char* variable, const char* value) {
    const char* text = std::getenv(variable);
    return text != nullptr && std::strcmp(text, value) == 0;
}
}  // namespace

bool requestedColorMode(ColorMode& mode, std::string& problem) {
    const char* text = std::getenv("ZOLT_COLORS");
    // Set but empty is not unset: it matches no name and sets `problem`.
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

ColorMode detectedColorMode(bool linuxConsole, bool paletteAnswered) {
    if (linuxConsole || paletteAnswered) return ColorMode::palette;
    if (named("COLORTERM", "truecolor") || named("COLORTERM", "24bit")) return ColorMode::trueColor;
    return ColorMode::basic;
}

}  // namespace zolt
