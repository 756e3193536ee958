// KEYS.EXE: puts keys into the BIOS keyboard buffer for the next program to
// read, through INT 16h function 05h. Each word of the command tail is one
// key: a single character stands for itself, or a name (ESC, ENTER, BS, TAB,
// BTAB for Shift-Tab, SPACE, UP, DOWN, LEFT, RIGHT, HOME, END, PGUP, PGDN, INS, DEL, F1-F10).
// The buffer holds 15 keys; exit code 1 when one did not fit or was unknown.
#include "tests/dos/dosprogram.h"
#include "platform/dos/realmode.h"

using namespace zolt;

namespace {
struct NamedKey {
    const char* name;
    unsigned short code;  // scan code << 8 | character
};

constexpr NamedKey namedKeys[] = {
    {"ESC", 0x011B},   {"ENTER", 0x1C0D}, {"BS", 0x0E08},    {"TAB", 0x0F09},
    {"BTAB", 0x0F00},
    {"SPACE", 0x3920}, {"UP", 0x4800},    {"DOWN", 0x5000},  {"LEFT", 0x4B00},
    {"RIGHT", 0x4D00}, {"HOME", 0x4700},  {"END", 0x4F00},   {"PGUP", 0x4900},
    {"PGDN", 0x5100},  {"INS", 0x5200},   {"DEL", 0x5300},   {"F1", 0x3B00},
    {"F2", 0x3C00},    {"F3", 0x3D00},    {"F4", 0x3E00},    {"F5", 0x3F00},
    {"F6", 0x4000},    {"F7", 0x4100},    {"F8", 0x4200},    {"F9", 0x4300},
    {"F10", 0x4400},
};

bool sameName(const char* word, const char* name) {
    for (; *word != 0 && *name != 0; ++word, ++name) {
        char c = *word >= 'a' && *word <= 'z' ? static_cast<char>(*word - 'a' + 'A') : *word;
        if (c != *name) return false;
    }
    return *word == 0 && *name == 0;
}

bool keyCode(const char* word, unsigned short& code) {
    if (word[1] == 0) {
        code = static_cast<unsigned char>(word[0]);
        return true;
    }
    for (const NamedKey& key : namedKeys) {
        if (!sameName(word, key.name)) continue;
        code = key.code;
        return true;
    }
    return false;
}

bool stuff(unsigned short code) {
    Registers r{0x0500, 0, code, 0, 0, 0};
    callInterrupt<0x16>(r);
    return (r.ax & 0xFF) == 0;
}
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    int failed = 0;
    char tail[128];
    commandTail(tail, sizeof tail);
    char word[16];
    int used = 0;
    for (const char* at = tail;; ++at) {
        char c = *at == 0 ? ' ' : *at;
        if (c != ' ' && c != '\t') {
            if (used + 1 < static_cast<int>(sizeof word)) word[used++] = c;
            continue;
        }
        if (used == 0) {
            if (*at == 0) break;
            continue;
        }
        word[used] = 0;
        used = 0;
        unsigned short code;
        if (!keyCode(word, code) || !stuff(code)) failed = 1;
        if (*at == 0) break;
    }
    exitProgram(failed);
}

