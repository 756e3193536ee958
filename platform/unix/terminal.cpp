#include "platform/unix/terminal.h"
#include "platform/unix/abilities.h"
#include "platform/unix/escaped.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zolt {

namespace {
constexpr int input = STDIN_FILENO;
constexpr int output = STDOUT_FILENO;

// xterm private modes: 1049 alternate screen, 7 autowrap, 25 cursor,
// 1002 button-event mouse tracking, 1006 SGR mouse reports. Each take of
// the terminal also puts back every mode the drawing relies on, whatever a
// program or the shell before left set: insert mode off (4l), no scrolling
// margins (r), origin mode off (?6l), no reverse screen (?5l), plain
// attributes, and ASCII in G0, shifted in.
constexpr char enterSequence[] =
    "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[4l\x1b[r\x1b[?6l\x1b[?5l\x1b[0m\x1b(B\x0f";
constexpr char mouseOnSequence[] = "\x1b[?1002h\x1b[?1006h";
constexpr char leaveSequence[] = "\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

termios savedModes;
volatile sig_atomic_t active = 0;
const char* volatile paletteReset = nullptr;
bool mouseReports = false;
std::string startExtra;
// Written first on the way out, so that a signal in the middle of an update
// does not leave the terminal in its alternate character set.
char leaveExtra[32] = "";
int signalPipe[2] = {-1, -1};

constexpr int fatalSignals[] = {SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int notedSignals[] = {SIGWINCH, SIGCONT, SIGTSTP};
// The requests to end from outside: a closed terminal window, a shutdown.
constexpr int endSignals[] = {SIGHUP, SIGTERM};
volatile sig_atomic_t endSignal = 0;

// Async-signal-safe.
void writeAll(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t written = write(output, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

// Async-signal-safe: write and tcsetattr only. `after` is written while the
// terminal is still raw, so that its line ends stay as they are.
void putBack(const char* after = "", size_t length = 0) {
    if (!active) return;
    active = 0;
    const char* reset = paletteReset;
    if (reset != nullptr) writeAll(reset, std::strlen(reset));
    writeAll(leaveExtra, std::strlen(leaveExtra));
    writeAll(leaveSequence, sizeof leaveSequence - 1);
    writeAll(after, length);
    tcsetattr(input, TCSADRAIN, &savedModes);
}

void onFatalSignal(int number) {
    putBack();
    signal(number, SIG_DFL);
    raise(number);
}

void onNotedSignal(int number) {
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(number);
    (void)!write(signalPipe[1], &byte, 1);
    errno = saved;
}

// The first request counts; the program ends on it once it can.
void onEndSignal(int number) {
    if (endSignal == 0) endSignal = number;
    onNotedSignal(number);
}

void handle(int number, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

void makePipe() {
    if (signalPipe[0] >= 0) return;
    if (pipe(signalPipe) != 0) return;
    for (int end : signalPipe) {
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
}

void takeTerminal() {
    termios raw = savedModes;
    cfmakeraw(&raw);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(input, TCSADRAIN, &raw);
    std::string enter = enterSequence;
    if (mouseReports) enter += mouseOnSequence;
    writeTerminal(enter + startExtra);
    active = 1;
}
}  // namespace

bool standardInputIsTerminal() { return isatty(input) == 1; }
bool standardOutputIsTerminal() { return isatty(output) == 1; }

// Only a console answers the keyboard type query.
bool terminalIsLinuxConsole() {
    char type = 0;
    return ioctl(output, KDGKBTYPE, &type) == 0;
}

void startTerminal(bool mouse, const std::string& enter, const std::string& leave) {
    mouseReports = mouse;
    startExtra = enter;
    leaveExtra[leave.copy(leaveExtra, sizeof leaveExtra - 1)] = '\0';
    tcgetattr(input, &savedModes);
    makePipe();
    for (int number : fatalSignals) handle(number, onFatalSignal);
    for (int number : notedSignals) handle(number, onNotedSignal);
    for (int number : endSignals) handle(number, onEndSignal);
    takeTerminal();
}

void useCharacterSets(const std::string& enter, const std::string& leave) {
    startExtra = enter;
    leaveExtra[leave.copy(leaveExtra, sizeof leaveExtra - 1)] = '\0';
    writeTerminal(enter);
}

void resetPaletteAtEnd(const char* sequence) { paletteReset = sequence; }

namespace {
std::string saidAtEnd;
}  // namespace

// A line may name a variable's value: its control characters are shown, not
// sent, as on standard error during the run.
void sayAtEnd(const std::string& line) { saidAtEnd += escapedControls(line, localeIsUtf8()) + "\n"; }

void restoreTerminal(const std::string& after) {
    putBack(after.data(), after.size());
    if (saidAtEnd.empty()) return;
    std::fputs(saidAtEnd.c_str(), stderr);
    saidAtEnd.clear();
}

void suspendTerminal() {
    putBack();
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    // Here again after SIGCONT.
    handle(SIGTSTP, onNotedSignal);
    takeTerminal();
}

void retakeTerminal() { takeTerminal(); }

bool terminalSize(int& columns, int& rows) {
    winsize size;
    if (ioctl(input, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return false;
    columns = size.ws_col;
    rows = size.ws_row;
    return true;
}

// A terminal that is gone takes nothing; SIGHUP then ends the program.
void writeTerminal(const std::string& bytes) { writeAll(bytes.data(), bytes.size()); }

int terminalBacklog() {
    int queued = 0;
    return ioctl(output, TIOCOUTQ, &queued) == 0 ? queued : 0;
}

int readTerminal(char* buffer, int room) {
    ssize_t got;
    do got = read(input, buffer, static_cast<size_t>(room));
    while (got < 0 && errno == EINTR);
    return got > 0 ? static_cast<int>(got) : 0;
}

int signalDescriptor() { return signalPipe[0]; }

TerminalSignal takeSignal() {
    unsigned char byte;
    if (read(signalPipe[0], &byte, 1) != 1) return TerminalSignal::none;
    switch (byte) {
    case SIGWINCH: return TerminalSignal::resized;
    case SIGCONT: return TerminalSignal::resumed;
    case SIGTSTP: return TerminalSignal::stopRequested;
    case SIGHUP:
    case SIGTERM: return TerminalSignal::endRequested;
    default: return TerminalSignal::none;
    }
}

int endRequestSignal() { return endSignal; }

}  // namespace zolt
