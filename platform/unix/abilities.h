#pragma once
// What the terminal named by TERM can do, from its terminfo entry, and how
// characters reach it under the locale.

#include "platform/unix/display.h"

#include <string>

namespace zolt {

struct TerminalAbilities {
    Glyphs glyphs;
    // Sent once at the start where the terminal needs it to use its
    // alternate character set (terminfo enacs).
    std::string enableAlternate;
    // The terminal sends xterm's mouse reports (terminfo key_mouse).
    bool mouse = false;
    PaletteForm paletteForm = PaletteForm::xterm;
};

// Whether the locale's character set (LC_CTYPE, as the environment sets it)
// is UTF-8.
bool localeIsUtf8();

// False, with the reason in `problem`, when the terminal cannot place the
// cursor or show 8 colours: the screen cannot be shown there.
bool readAbilities(const char* terminal, bool utf8, TerminalAbilities& abilities,
                   std::string& problem);

}  // namespace zolt
