#include "platform/unix/usage.h"
#include "platform/games.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace zolt {

namespace {
constexpr const char* usageHead =
    "Usage: zolt [/KEYB]\n"
    "       zolt --help | --version\n"
    "\n";

// After the sentence that names the games.
constexpr const char* usage =
    " Start it in a\n"
    "game's directory: it finds the game, shows every option on one screen,\n"
    "keeps them in ZOLT.CFG and starts the game or its network driver with its\n"
    "parameters in ZOLTCMD.TMP.\n"
    "\n"
    "  /KEYB      keyboard mode, also beside the mouse where the terminal sends\n"
    "             mouse reports (the letters in either case). Only the first\n"
    "             argument is read.\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "In keyboard mode a pointer shows as a cell in inverted colours, on a stop:\n"
    "each digit of a digit row, each box, value and button, each line of a list.\n"
    "  arrow keys        to the nearest stop that way, round at the edge\n"
    "  Tab, Shift-Tab    to the next and the previous stop in reading order\n"
    "  Home, End         to the first and the last stop\n"
    "  PgUp, PgDn        click the page button of the misc options\n"
    "  0 to 9            on a digit row: click that digit\n"
    "  Enter, Space      the left mouse button (held: repeats)\n"
    "  Backspace         the right mouse button\n"
    "  Esc               ends the program, as with a mouse\n"
    "While a value is typed, every key belongs to it; Enter ends it.\n"
    "\n"
    "Without a DOS game in the directory, an IWAD and a Debian engine play. The\n"
    "engine: ZOLT_ENGINE, else the one last chosen by a click on its name under\n"
    "the title bar (kept in ZOLTPORT.CFG), else Debian's alternative for the\n"
    "game (update-alternatives --config doom, heretic or hexen), else the first\n"
    "installed. What works with each:\n"
    "  engine            single  saves shown, loaded  LAN, internet  setup\n"
    "  chocolate-*       yes     yes, yes             yes            chocolate-setup\n"
    "  crispy-*          yes     yes, yes             yes            crispy-setup\n"
    "  woof              yes     yes, yes             yes            woof-setup\n"
    "  dsda-*            yes     yes, in its menu     no             none\n"
    "  prboom-plus       yes     no                   no             none\n"
    "\n"
    "Network games with an engine (chocolate-doom, crispy-doom, woof), over UDP:\n"
    "  IPX Network  on the LAN: ZOLT looks for a game served on the port set (0:\n"
    "               2342) and joins it, else one of those looking serves it\n"
    "  Modem        over the internet: the call number is the other machine's\n"
    "               address, HOST or HOST:PORT (else 2342). Wait for call serves\n"
    "               a game for two (let UDP in on that port), Call joins it,\n"
    "               Already connected lets the two ZOLTs agree who serves\n"
    "DOS drivers run in DOSBox with its IPX network (the first of those looking\n"
    "on the LAN serves it), its modem (dials HOST:PORT) or its null-modem cable.\n"
    "\n"
    "Environment:\n"
    "  TERM                    the terminal's terminfo entry: cursor addressing,\n"
    "                          8 colours or more; mouse reports for the mouse\n"
    "  LANG, LC_ALL, LC_CTYPE  a UTF-8 character set draws the boxes and glyphs\n"
    "  COLORTERM               truecolor or 24bit: 24-bit colour\n"
    "  ZOLT_COLORS             palette, truecolor or basic: the colours by hand\n"
    "  SHELL                   the shell of the DosShell button (else /bin/sh)\n"
    "  VISUAL, EDITOR          the editor of the MODEM.CFG button\n"
    "  PATH                    where programs are found, and DOSBox for DOS games\n"
    "  ZOLT_IWAD               the IWAD by hand (a path; relative: in the directory)\n"
    "  ZOLT_ENGINE             the engine by hand (a name in PATH, or a path)\n"
    "  DOOMWADDIR, DOOMWADPATH where IWADs are looked for after the directory\n"
    "  DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER\n"
    "                          a display for the engine's window (else none starts)\n"
    "  TMPDIR                  where the engine's error output is kept meanwhile\n"
    "\n"
    "Exit codes: 0 on every orderly end, 1 when it cannot run in this terminal,\n"
    "255 when Ctrl-C ends it while it loads.\n";

// The manuals lie beside the program's prefix: PREFIX/games/zolt (or
// PREFIX/bin/zolt) has them in PREFIX/share/doc/zolt.
std::string manualDirectory() {
    char path[PATH_MAX];
    // readlink adds no terminating null and cuts a longer path short without an error, so the
    // string is built from the returned length. On failure the empty answer makes printUsage point
    // to the sources instead.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string program(path, static_cast<size_t>(length));
    size_t name = program.rfind('/');
    // A slash at 0 is a program in the root directory. Without this test name - 1 would wrap round
    // to npos, and the next search would find the same slash again.
    if (name == std::string::npos || name == 0) return "";
    size_t folder = program.rfind('/', name - 1);
    if (folder == std::string::npos) return "";
    std::string parent = program.substr(folder + 1, name - folder - 1);
    if (parent != "games" && parent != "bin") return "";
    // For /usr/games/zolt name is 10 and folder 4, so parent is "games" and the result
    // /usr/share/doc/zolt. For /bin/zolt folder is 0, the prefix is empty and the result
    // /share/doc/zolt.
    return program.substr(0, folder) + "/share/doc/zolt";
}

void printUsage() {
    std::fputs(usageHead, stdout);
    std::printf("QUONDRIX %s, the front end for ", ZOLT_VERSION);
    for (int place = 0; place < gameCount; ++place) {
        if (place > 0) std::fputs(place == gameCount - 1 ? " and " : ", ", stdout);
        std::fputs(gameInNameOrder(place).name, stdout);
    }
    std::fputs(".", stdout);
    std::fputs(usage, stdout);
    std::string manuals = manualDirectory();
    std::printf("\nThe manual: man 6 zolt, and ZOLT.ENG (English) and ZOLT.GER (German)\n");
    if (manuals.empty()) std::printf("in the folder doc of ZOLT's sources.\n");
    else std::printf("in %s.\n", manuals.c_str());
}
}  // namespace

bool answersInfoOption(const char* firstArgument) {
    if (firstArgument == nullptr) return false;
    // The match is exact, case included: "--Help" answers false and prints nothing.
    if (std::strcmp(firstArgument, "--help") == 0) {
        printUsage();
        return true;
    }
    if (std::strcmp(firstArgument, "--version") == 0) {
        std::printf("zolt (QUONDRIX) %s\n", ZOLT_VERSION);
        return true;
    }
    return false;
}

}  // namespace zolt
