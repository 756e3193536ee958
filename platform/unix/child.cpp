#include "platform/unix/child.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/unix/events.h"
#include "platform/unix/present.h"
#include "platform/unix/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zolt {

namespace {
int dosErrorOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return dosFileNotFound;
    case ENOEXEC: return dosInvalidFormat;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return dosNotEnoughMemory;
    default: return dosAccessDenied;
    }
}

// While the child runs, Ctrl-C and Ctrl-\ in the terminal are its own, and
// Ctrl-Z stops both, so that the user's shell gets the terminal.
struct ParentSignals {
    struct sigaction interrupt, quit, stop;
    ParentSignals() {
        set(SIGINT, SIG_IGN, &interrupt);
        set(SIGQUIT, SIG_IGN, &quit);
        set(SIGTSTP, SIG_DFL, &stop);
    }
    ~ParentSignals() {
        sigaction(SIGINT, &interrupt, nullptr);
        sigaction(SIGQUIT, &quit, nullptr);
        sigaction(SIGTSTP, &stop, nullptr);
    }
    static void set(int number, void (*handler)(int), struct sigaction* old) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, old);
    }
};

// SIGHUP and SIGTERM are held while a program is started and waited for,
// and let in only while the wait sleeps, so that one that comes at any
// moment is seen and handed on.
struct HeldEndSignals {
    sigset_t before;
    HeldEndSignals() {
        sigset_t ends;
        sigemptyset(&ends);
        sigaddset(&ends, SIGHUP);
        sigaddset(&ends, SIGTERM);
        sigprocmask(SIG_BLOCK, &ends, &before);
    }
    ~HeldEndSignals() { sigprocmask(SIG_SETMASK, &before, nullptr); }
};

// In the child, between fork and exec: only what a forked child may do. An
// end signal held meanwhile comes in once it would end the child.
// The child asks for SIGHUP when this program dies, as a hangup of the
// terminal would end it: a game, DOSBox and a shell all end on it. A parent
// that died before the child asked has left it to another already: then the
// child does not run at all.
[[noreturn]] void execChild(const ChildStart& start, char* const* argv, int inputEnd,
                            int reportEnd, const sigset_t& signalMask, pid_t parent) {
    for (int number : {SIGINT, SIGQUIT, SIGTSTP, SIGHUP, SIGTERM}) signal(number, SIG_DFL);
    if (prctl(PR_SET_PDEATHSIG, SIGHUP) != 0 || getppid() != parent) _exit(127);
    sigprocmask(SIG_SETMASK, &signalMask, nullptr);
    if (reportEnd == childInputDescriptor) reportEnd = fcntl(reportEnd, F_DUPFD_CLOEXEC, 10);
    for (const auto& [name, value] : start.environment) setenv(name.c_str(), value.c_str(), 1);
    if (start.errorDescriptor >= 0) dup2(start.errorDescriptor, 2);
    if (inputEnd >= 0 && inputEnd != childInputDescriptor) {
        dup2(inputEnd, childInputDescriptor);
        close(inputEnd);
    }
    if (start.searchPath) execvp(argv[0], argv);
    else execv(start.program.c_str(), argv);
    int error = errno;
    (void)!write(reportEnd, &error, sizeof error);
    _exit(127);
}

// The input is small: it fits in the pipe before the child reads it.
int inputPipe(const std::string& input) {
    if (input.empty()) return -1;
    int ends[2];
    if (pipe(ends) != 0) return -1;
    (void)!write(ends[1], input.data(), input.size());
    close(ends[1]);
    return ends[0];
}

// The end asked of the program is asked of the program it runs too, once;
// the program's own end comes after that one's.
void handOnEndRequest(pid_t child, int& handedOn) {
    int number = endRequestSignal();
    if (number == 0 || handedOn != 0) return;
    kill(child, number);
    handedOn = number;
}

// Sleeps until `descriptor` is readable or a signal comes, with the signal
// mask `signalMask` meanwhile; without a descriptor it wakes after 0.1 s.
bool readableAfterSleep(int descriptor, const sigset_t& signalMask) {
    pollfd watched{descriptor, POLLIN, 0};
    timespec tenth{0, 100000000};
    return ppoll(&watched, descriptor >= 0 ? 1 : 0, descriptor >= 0 ? nullptr : &tenth,
                 &signalMask) > 0;
}

// Answers the errno with which the exec failed, 0 when it ran. The child's
// end shows on a descriptor of its own where the kernel has them.
int waitForChild(pid_t child, int reportEnd, const sigset_t& signalMask, int* exitCode) {
    int handedOn = 0;
    do handOnEndRequest(child, handedOn);
    while (!readableAfterSleep(reportEnd, signalMask));
    int error = 0;
    if (read(reportEnd, &error, sizeof error) != sizeof error) error = 0;
    int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    int status = 0;
    for (;;) {
        handOnEndRequest(child, handedOn);
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) break;
        readableAfterSleep(ended, signalMask);
    }
    if (ended >= 0) close(ended);
    if (exitCode != nullptr)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return error;
}
}  // namespace

// Once the program is to end, it starts nothing more.
int runChild(const ChildStart& start, int* exitCode) {
    if (endRequestSignal() != 0) return dosOk;
    std::vector<std::string> words{start.program};
    words.insert(words.end(), start.arguments.begin(), start.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return dosNotEnoughMemory;
    int inputEnd = inputPipe(start.input);
    handTerminalOver();
    int error;
    {
        ParentSignals quiet;
        HeldEndSignals held;
        pid_t parent = getpid();
        pid_t child = fork();
        if (child == 0) execChild(start, argv.data(), inputEnd, report[1], held.before, parent);
        error = child < 0 ? errno : 0;
        close(report[1]);
        if (inputEnd >= 0) close(inputEnd);
        if (child > 0) error = waitForChild(child, report[0], held.before, exitCode);
        close(report[0]);
    }
    takeTerminalBack();
    terminalEvents().mouse.releaseButtons();
    // The file is there, and still it was not found: what it needs to run is not.
    if (error == ENOENT && !start.searchPath && access(start.program.c_str(), F_OK) == 0)
        return interpreterMissing;
    return error == 0 ? dosOk : dosErrorOf(error);
}

bool programFound(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "/usr/bin:/bin";
    size_t at = 0;
    for (;;) {
        size_t end = directories.find(':', at);
        std::string directory = directories.substr(at, end == std::string::npos ? end : end - at);
        std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) return false;
        at = end + 1;
    }
}

}  // namespace zolt
