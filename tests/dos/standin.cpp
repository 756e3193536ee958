// STANDIN.EXE: a stand-in for the games, their network drivers and the
// headset driver. Copied under their names, it appends to STANDIN.LOG in the
// current directory what it was started with, and what it got:
//   program C:\DOOM2.EXE
//   tail @ZOLTCMD.TMP
//   line -WARP 1 1          (each line of a response file "@NAME")
//   memory 612345           (conventional memory it got, in bytes)
// The memory is its own block, from its PSP to the paragraph at PSP:0002.
// The same lines go to the screen; with STANDIN=WAIT in the environment it
// then waits for a key, so that a user can read them, and with STANDIN=TSR it
// stays resident (1 KB of it), as a driver may. ZOLT's swap file is the file
// without an extension in the current directory: STANDIN=SWAPGONE deletes
// it and STANDIN=SWAPCUT cuts it to its first 16 bytes, as a game that
// clears its directory or a failing disk may, and STANDIN=SWAPMARK writes 16
// other bytes over it, as another instance's image would be. STANDIN=HOLD
// ends only 12 seconds after it started, so that another instance can run
// meanwhile. STANDIN=EXITn ends it with the exit code n, as a program that
// failed, and writes nothing to the screen, so that the screen it leaves is
// the one a simulated program leaves.
#include "platform/dirsearch.h"
#include "platform/dos.h"
#include "platform/dos/realmode.h"
#include "platform/files.h"
#include "platform/textfile.h"
#include "tests/dos/dosprogram.h"

using namespace zolt;

namespace {
struct Log {
    int handle = -1;
    bool quiet = false;  // the log only, not the screen

    void write(const char* text) {
        int length = 0;
        while (text[length] != 0) ++length;
        if (handle >= 0) fileWrite(handle, text, length);
        if (!quiet) fileWrite(standardOutput, text, length);
    }

    static constexpr int standardOutput = 1;

    void line(const char* label, const char* text) {
        write(label);
        write(" ");
        write(text);
        write("\r\n");
    }
};

// Opens the log for writing at its end, or creates it.
int openLog() {
    Registers r{0x3D01, 0, 0, static_cast<unsigned short>(reinterpret_cast<unsigned long>("STANDIN.LOG")), 0, 0};
    int handle;
    if (callDos(r)) {
        if (fileCreate("STANDIN.LOG", handle) != dosOk) return -1;
        return handle;
    }
    handle = r.ax;
    Registers seek{0x4202, static_cast<unsigned short>(handle), 0, 0, 0, 0};
    callDos(seek);
    return handle;
}

// DOS puts the program's path after the environment's closing empty string
// and a count word.
void programPath(char* path, int size) {
    unsigned short environment = farWord(pspSegment, 0x2C);
    unsigned short at = 0;
    while (farByte(environment, at) != 0 || farByte(environment, at + 1) != 0) ++at;
    at += 4;
    int used = 0;
    for (char c; used + 1 < size && (c = static_cast<char>(farByte(environment, at))) != 0; ++at) path[used++] = c;
    path[used] = 0;
}

void logResponseFile(Log& log, const char* name) {
    TextFile file;
    if (openTextRead(file, name) != dosOk) {
        log.line("missing", name);
        return;
    }
    for (;;) {
        Text<255> text;
        readText(file, text, 255);
        if (text.isEmpty() && file.atEnd) break;
        char line[256];
        text.toAsciz(line);
        log.line("line", line);
        skipLine(file);
    }
    closeText(file);
}

// ZOLT's swap file, named by DOS's create unique file call: the only file
// here without an extension. False when there is none.
bool findSwapFile(char* name) {
    DirectoryEntry entry;
    for (int found = findFirstEntry(0, entry); found == dosOk; found = findNextEntry(entry)) {
        bool extension = false;
        for (int i = 0; i < entry.name.length(); ++i) extension = extension || entry.name[i] == '.';
        if (extension) continue;
        entry.name.toAsciz(name);
        return true;
    }
    return false;
}

// Cuts the file to its first 16 bytes, or writes 16 other bytes over it.
void damageSwapFile(bool keepStart) {
    char name[13];
    if (!findSwapFile(name)) return;
    char start[16] = "not ZOLT's mark";
    int handle;
    unsigned got = 0;
    if (keepStart && fileOpenRead(name, handle) == dosOk) {
        fileRead(handle, start, sizeof start, got);
        fileClose(handle);
    }
    if (fileCreate(name, handle) != dosOk) return;
    fileWrite(handle, start, sizeof start);
    fileClose(handle);
}

// The BIOS clock counts 18.2 ticks a second.
void hold() {
    constexpr unsigned short ticks = 218;
    unsigned short from = farWord(0x40, 0x6C);
    while (static_cast<unsigned short>(farWord(0x40, 0x6C) - from) < ticks) {
        Registers idle{0x8600, 0, 0, 0x2710, 0, 0};  // 10 ms
        callInterrupt<0x15>(idle);
    }
}

void decimal(unsigned long value, char* out) {
    char digits[12];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (count > 0) *out++ = digits[--count];
    *out = 0;
}
// "EXITn": n; any other mode: 0.
int exitCodeOf(const TextBase& mode) {
    if (mode.length() < 5 || mode[0] != 'E' || mode[1] != 'X' || mode[2] != 'I' || mode[3] != 'T') return 0;
    int code = 0;
    for (int i = 4; i < mode.length() && mode[i] >= '0' && mode[i] <= '9'; ++i) code = code * 10 + (mode[i] - '0');
    return code & 0xFF;
}
}  // namespace

extern "C" [[noreturn]] void dosMain() {
    Text<8> mode;
    environmentValue("STANDIN", mode);
    Log log;
    log.quiet = exitCodeOf(mode) != 0;
    log.handle = openLog();
    char text[128];
    programPath(text, sizeof text);
    log.line("program", text);
    commandTail(text, sizeof text);
    log.line("tail", text);
    if (text[0] == '@') logResponseFile(log, text + 1);
    unsigned long bytes = static_cast<unsigned long>(farWord(pspSegment, 2) - pspSegment) * 16;
    decimal(bytes, text);
    log.line("memory", text);
    if (log.handle >= 0) fileClose(log.handle);
    if (mode == "TSR") {
        Registers keep{0x3100, 0, 0, 64, 0, 0};
        callDos(keep);
    }
    char swapFile[13];
    if (mode == "SWAPGONE" && findSwapFile(swapFile)) fileDelete(swapFile);
    if (mode == "SWAPCUT" || mode == "SWAPMARK") damageSwapFile(mode == "SWAPCUT");
    if (mode == "HOLD") hold();
    if (mode == "WAIT") {
        log.handle = -1;
        log.write("Press a key to go back.\r\n");
        Registers key{0, 0, 0, 0, 0, 0};
        callInterrupt<0x16>(key);
    }
    exitProgram(exitCodeOf(mode));
}
