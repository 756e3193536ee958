// The source port that plays the host's IWAD, found at start-up and started
// where the game or a driver of the DOS directory is not there.
#include "platform/hostgame.h"
#include "platform/files.h"
#include "platform/posix/hostgame.h"
#include "platform/posix/standin.h"
#include "platform/programs.h"
#include "platform/unix/child.h"
#include "platform/unix/hostgame.h"
#include "platform/unix/terminal.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zolt {

namespace {
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// What the engine wrote on its standard error, its last 64 KB: where it
// fails to start (no display, no sound device it insists on), it says why
// there.
std::string errorOutputIn(int descriptor) {
    constexpr off_t kept = 64 * 1024;
    off_t size = lseek(descriptor, 0, SEEK_END);
    if (size <= 0) return "";
    off_t from = size > kept ? size - kept : 0;
    std::string output(static_cast<size_t>(size - from), '\0');
    ssize_t got = pread(descriptor, output.data(), output.size(), from);
    output.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return output;
}

// A file of this program's own for the engine's standard error, with no
// name anyone else can open: in memory, else unnamed in TMPDIR or /tmp,
// else named there and removed at once. -1 where none can be made; the
// failure then names the exit code alone.
int errorCapture() {
    int descriptor = memfd_create("zolt-engine-errors", MFD_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    std::string directory = variable("TMPDIR");
    for (const std::string& place : {directory.empty() ? std::string("/tmp") : directory,
                                     std::string("/tmp")}) {
        descriptor = open(place.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
        if (descriptor >= 0) return descriptor;
        std::string path = place + "/zolt-engine-XXXXXX";
        descriptor = mkostemp(path.data(), O_CLOEXEC);
        if (descriptor >= 0) {
            unlink(path.c_str());
            return descriptor;
        }
    }
    return -1;
}

// The engines open a window: without a display they would run unseen where
// SDL falls back to drawing off screen. The Linux console has a display of
// its own, and SDL_VIDEODRIVER chooses one by hand.
bool displayFound() {
    return !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty() ||
           !variable("SDL_VIDEODRIVER").empty() || terminalIsLinuxConsole();
}

std::string nameOf(const std::string& program) {
    size_t slash = program.find_last_of('/');
    return program.substr(slash == std::string::npos ? 0 : slash + 1);
}

// What an engine's end says: the signal that ended it (its last words on
// standard error are then a warning from before, not the reason), else those
// last words, else its exit code.
std::string endingWords(int exitCode, const std::string& errorOutput) {
    if (exitCode > 128 && exitCode < 128 + NSIG) {
        const char* name = strsignal(exitCode - 128);
        return std::string("ended by a signal (") + (name != nullptr ? name : "unknown") + ")";
    }
    std::string words = lastWords(errorOutput);
    return words.empty() ? "exit code " + std::to_string(exitCode) : words;
}

int runEngine(const std::string& program, const std::vector<std::string>& arguments,
              int& exitCode, std::string& errorOutput) {
    if (!displayFound()) {
        failureText() = nameOf(program) + ": no display (DISPLAY is not set)";
        return programFailed;
    }
    ChildStart start;
    start.program = program;
    start.arguments = arguments;
    start.errorDescriptor = errorCapture();
    int error = runChild(start, &exitCode);
    errorOutput.clear();
    if (start.errorDescriptor >= 0) {
        errorOutput = errorOutputIn(start.errorDescriptor);
        close(start.errorDescriptor);
    }
    failureText() = nameOf(program) + ": " + endingWords(exitCode, errorOutput);
    return error;
}

// The others are told at once: their engines start while this one does,
// and try to connect for some seconds.
int whileServing(int port, const std::function<int()>& serve) {
    LanServing told(port);
    return serve();
}
}  // namespace

bool findHostGame(HostGame& host) {
    PortPlaces places;
    places.variable = variable;
    return findHostGameFrom(places, host);
}

bool hostNamesAreUnix() { return true; }

bool runHostStandIn(const std::string& dosName, const std::string& tail, int& error) {
    StandInWorld world;
    world.run = runEngine;
    world.agree = agreeOnSides;
    world.lookOnLan = lookOnLan;
    world.whileServing = whileServing;
    return runStandIn(dosName, tail, workingDirectory(), world, error);
}

}  // namespace zolt
