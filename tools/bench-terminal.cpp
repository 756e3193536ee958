// bench-terminal ZOLT [SECONDS]: runs ZOLT on a pseudo-terminal of 80x25 in a
// demo game directory and reports, for each colour mode, the CPU an idle main
// screen takes over SECONDS (default 3) and the bytes written to the terminal
// for one page switch and for one full repaint.
#include <pty.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
struct Run {
    pid_t pid;
    int terminal;
};

Run start(const std::string& zolt, const fs::path& directory, const char* colors) {
    winsize size{25, 80, 0, 0};
    Run run{};
    run.pid = forkpty(&run.terminal, nullptr, nullptr, &size);
    if (run.pid == 0) {
        fs::current_path(directory);
        setenv("TERM", "xterm-256color", 1);
        setenv("ZOLT_COLORS", colors, 1);
        execl(zolt.c_str(), zolt.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return run;
}

// Reads until the program has written nothing for `quiet`; answers the bytes.
long drain(const Run& run, std::chrono::milliseconds quiet) {
    long bytes = 0;
    char buffer[65536];
    for (;;) {
        pollfd watched{run.terminal, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(quiet.count())) <= 0) return bytes;
        ssize_t got = read(run.terminal, buffer, sizeof buffer);
        if (got <= 0) return bytes;
        bytes += got;
    }
}

// The run time the scheduler has counted for the process, in nanoseconds.
double cpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    file >> nanoseconds;
    return nanoseconds / 1e9;
}

void send(const Run& run, const std::string& bytes) {
    (void)!write(run.terminal, bytes.data(), bytes.size());
}

void measure(const std::string& zolt, const fs::path& directory, const char* colors,
             int seconds) {
    Run run = start(zolt, directory, colors);
    drain(run, std::chrono::milliseconds(1500));  // start-up, fades, main screen

    double before = cpuSeconds(run.pid);
    auto from = Clock::now();
    drain(run, std::chrono::seconds(seconds));
    double wall = std::chrono::duration<double>(Clock::now() - from).count();
    double idle = (cpuSeconds(run.pid) - before) / wall * 100;

    send(run, "\x1b[<0;70;18M");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    send(run, "\x1b[<0;70;18m");
    long pageSwitch = drain(run, std::chrono::milliseconds(700));

    kill(run.pid, SIGWINCH);
    long repaint = drain(run, std::chrono::milliseconds(500));

    send(run, "\x1b");
    long ending = drain(run, std::chrono::milliseconds(1500));
    int status = 0;
    waitpid(run.pid, &status, 0);
    close(run.terminal);
    std::printf("%-10s idle CPU %5.2f%% over %.1f s   page switch %6ld bytes   full repaint "
                "%6ld bytes   fade-out and closing screen %7ld bytes   exit %d\n",
                colors, idle, wall, pageSwitch, repaint, ending,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-terminal ZOLT [SECONDS]\n");
        return 2;
    }
    std::string zolt = fs::absolute(argv[1]).string();
    int seconds = argc > 2 ? std::atoi(argv[2]) : 3;
    std::string pattern = (fs::temp_directory_path() / "zolt-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    fs::path directory = pattern;
    for (const char* colors : {"basic", "palette", "truecolor"}) {
        fs::remove(directory / "ZOLT.CFG");
        std::ofstream(directory / "DOOM2.EXE").close();
        measure(zolt, directory, colors, seconds);
    }
    fs::remove_all(directory);
}
