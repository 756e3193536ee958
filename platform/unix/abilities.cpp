/*
 * Finds out from terminfo whether a terminal can run the program and how to drive it.
 * readAbilities looks up the entry, refuses a terminal that cannot place the cursor or has fewer
 * than 8 colours, with a message for the user, and otherwise fills in the mouse, the palette form
 * and, without UTF-8, the strings of the alternate character set.
 */
#include "platform/unix/abilities.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <langinfo.h>
extern "C" {
#include <unibilium.h>
}

namespace zolt {

namespace {
// The string without its padding ("$<5>"), which only slow terminals needed.
std::string text(const unibi_term* entry, unibi_string which) {
    const char* value = unibi_get_str(entry, which);
    std::string result = value != nullptr ? value : "";
    // Each pass removes one piece, so "A$<5>B$<2>" becomes "AB". An unclosed "$<" has to end the
    // loop, or it would be found again forever.
    for (size_t at; (at = result.find("$<")) != std::string::npos;) {
        size_t end = result.find('>', at);
        if (end == std::string::npos) break;
        result.erase(at, end - at + 1);
    }
    return result;
}

// unibilium gives up at a $HOME/.terminfo it cannot look into (sudo -u that
// keeps HOME=/root, a HOME that is a file): the system's own directories, in
// both of their layouts, are looked in then.
unibi_term* terminfoEntry(const char* terminal) {
    if (unibi_term* entry = unibi_from_term(terminal)) return entry;
    // A name with a slash would point elsewhere when joined into the paths below.
    if (std::strchr(terminal, '/') != nullptr) return nullptr;
    constexpr const char* systemDirectories[] = {"/etc/terminfo", "/lib/terminfo",
                                                 "/usr/share/terminfo", "/usr/lib/terminfo"};
    char hex[3];
    // One layout files an entry under its first letter, the other under that letter's hex code:
    // xterm is in x or in 78.
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(terminal[0]));
    for (const char* directory : systemDirectories) {
        for (const std::string& sub : {std::string(1, terminal[0]), std::string(hex)}) {
            std::string path = std::string(directory) + "/" + sub + "/" + terminal;
            // The entry passes to the caller, who must release it with unibi_destroy.
            if (unibi_term* entry = unibi_from_file(path.c_str())) return entry;
        }
    }
    return nullptr;
}

std::string named(const char* terminal) { return std::string("TERM=") + terminal; }

constexpr char advice[] = "; set TERM to your terminal's name, such as xterm-256color.";
}  // namespace

bool localeIsUtf8() {
    // nl_langinfo answers for the locale in force, so this call has to come first.
    std::setlocale(LC_CTYPE, "");
    const char* set = nl_langinfo(CODESET);
    return set != nullptr && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

bool readAbilities(const char* terminal, bool utf8, TerminalAbilities& abilities,
                   std::string& problem) {
    if (terminal == nullptr || *terminal == '\0') {
        problem = "TERM is not set, so the terminal is not known";
        problem += advice;
        return false;
    }
    unibi_term* entry = terminfoEntry(terminal);
    if (entry == nullptr) {
        problem = "the terminal " + named(terminal) + " has no terminfo entry";
        problem += advice;
        return false;
    }
    bool placesCursor = unibi_get_str(entry, unibi_cursor_address) != nullptr;
    int colors = unibi_get_num(entry, unibi_max_colors);
    if (!placesCursor || colors < 8) {
        problem = "the terminal " + named(terminal) + " cannot " +
                  (placesCursor ? "show colours" : "place the cursor") +
                  ", and ZOLT needs both" + advice;
        unibi_destroy(entry);
        return false;
    }
    abilities.mouse = unibi_get_str(entry, unibi_key_mouse) != nullptr;
    // Only the first five bytes are compared, so longer names such as linux-16color match too.
    abilities.paletteForm =
        std::strncmp(terminal, "linux", 5) == 0 ? PaletteForm::linuxConsole : PaletteForm::xterm;
    abilities.glyphs.utf8 = utf8;
    if (!utf8) {
        abilities.glyphs.enterAlternate = text(entry, unibi_enter_alt_charset_mode);
        abilities.glyphs.exitAlternate = text(entry, unibi_exit_alt_charset_mode);
        // Without a way back, entering the alternate set would leave later text in it, so both
        // strings stay empty.
        if (abilities.glyphs.exitAlternate.empty()) abilities.glyphs.enterAlternate.clear();
        abilities.glyphs.takeAlternateMap(unibi_get_str(entry, unibi_acs_chars));
        abilities.enableAlternate = text(entry, unibi_ena_acs);
    }
    // Released only now, because unibi_get_str gives pointers into the entry.
    unibi_destroy(entry);
    return true;
}

}  // namespace zolt
