// bench-terminal ZOLT [SECONDS]: runs ZOLT on a pseudo-terminal of 80x25 in a
// demo game directory and reports, for each colour mode: how often an idle
// main screen wakes up (voluntary context switches per second) and the CPU it
// takes over SECONDS (default 3); the bytes each of the four fades writes
// (the status screen out, the main screen in, the main screen out, the
// closing screen in, each with the screen drawn at its start); how long the
// start takes until the main screen is complete, and how much of that is
// beyond the pauses and fades the program makes on purpose (what the
// simulated machine reports for the same start), and Esc until the end; and
// the bytes of one page switch and of one full repaint. The terminal answers
// the program's questions at the start (where the cursor went, the palette,
// the device attributes) as xterm does. The last row is 24-bit
// colours on a terminal that takes in 50 KB a second, as over a slow network.
//
// Then, in basic colours: the wake-ups and CPU of a button held outside
// every region, of a message that waits for a key and of the moment after a
// right click closes About, and the time between
// the repeats of a held map arrow and of the PWAD screen's arrow against
// their pauses.
//
// The goals: fewer than 5 wake-ups a second when idle; a fade in 24-bit
// colours under 120 KB; in basic colours, where a fade cannot be shown, the
// start takes only the status screen's pause and the end no time; no CPU
// while a button is held to no effect or a message waits; repeats within a
// millisecond or two of their pause.
#include "platform/sim/scenario.h"

#include <pty.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr double fadeSeconds = 64.0 / 70.0;
// The pause in which the status screen can be read: a gap longer than any
// the program leaves while it draws.
constexpr double pauseSeconds = 0.4;

struct Run {
    pid_t pid;
    int terminal;
    Clock::time_point started;
};

struct Chunk {
    double at;  // seconds since the start
    long bytes;
};

Run start(const std::string& zolt, const fs::path& directory, const char* colors) {
    winsize size{25, 80, 0, 0};
    Run run{};
    run.started = Clock::now();
    run.pid = forkpty(&run.terminal, nullptr, nullptr, &size);
    if (run.pid == 0) {
        fs::current_path(directory);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("ZOLT_COLORS", colors, 1);
        execl(zolt.c_str(), zolt.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return run;
}

double since(const Run& run) {
    return std::chrono::duration<double>(Clock::now() - run.started).count();
}

// The terminal takes in at most this many bytes a second; 0 for no limit.
long terminalRate = 0;

// The questions the program asks at its start, and xterm's answers: the
// cursor after one UTF-8 character written at row 5, column 1; palette
// entry 1; the device attributes.
struct Answer {
    std::string question, answer;
};
const Answer answers[] = {
    {"\x1b[6n", "\x1b[5;2R"},
    {"\x1b]4;1;?\x1b\\", "\x1b]4;1;rgb:cdcd/0000/0000\x1b\\"},
    {"\x1b[c", "\x1b[?64;1;2;6;9;15;18;21;22c"},
};

void send(const Run& run, const std::string& bytes);

// What the program wrote so far, less what no question can still begin in.
std::string unanswered;

void answerQuestions(const Run& run, const char* bytes, ssize_t count) {
    unanswered.append(bytes, static_cast<size_t>(count));
    for (const Answer& each : answers) {
        for (size_t at; (at = unanswered.find(each.question)) != std::string::npos;) {
            send(run, each.answer);
            unanswered.erase(0, at + each.question.size());
        }
    }
    constexpr size_t longestQuestion = 16;
    if (unanswered.size() > longestQuestion) unanswered.erase(0, unanswered.size() - longestQuestion);
}

// Reads until the program has written nothing for `quiet` or has ended.
std::vector<Chunk> drain(const Run& run, std::chrono::milliseconds quiet) {
    std::vector<Chunk> chunks;
    char buffer[65536];
    constexpr int slice = 10;  // milliseconds
    size_t room = terminalRate > 0 ? static_cast<size_t>(terminalRate * slice / 1000) : sizeof buffer;
    for (;;) {
        pollfd watched{run.terminal, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(quiet.count())) <= 0) return chunks;
        ssize_t got = read(run.terminal, buffer, room);
        if (got <= 0) return chunks;
        answerQuestions(run, buffer, got);
        chunks.push_back({since(run), got});
        if (terminalRate > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slice));
    }
}

long bytesBetween(const std::vector<Chunk>& chunks, double from, double to) {
    long bytes = 0;
    for (const Chunk& chunk : chunks)
        if (chunk.at >= from && chunk.at < to) bytes += chunk.bytes;
    return bytes;
}

long total(const std::vector<Chunk>& chunks) { return bytesBetween(chunks, 0, 1e9); }

// The first chunk after the status screen's pause.
double pauseEnd(const std::vector<Chunk>& chunks) {
    for (size_t i = 1; i < chunks.size(); ++i)
        if (chunks[i].at - chunks[i - 1].at >= pauseSeconds) return chunks[i].at;
    return chunks.empty() ? 0 : chunks.front().at;
}

// A field of /proc/PID/status, such as voluntary_ctxt_switches.
long statusField(pid_t pid, const std::string& name) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
}

// The run time the scheduler has counted for the process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    file >> nanoseconds;
    return nanoseconds / 1e9;
}

void send(const Run& run, const std::string& bytes) {
    (void)!write(run.terminal, bytes.data(), bytes.size());
}

// Reads everything the program writes for `seconds`.
std::vector<Chunk> drainFor(const Run& run, double seconds) {
    std::vector<Chunk> chunks;
    char buffer[65536];
    double end = since(run) + seconds;
    for (double left; (left = end - since(run)) > 0;) {
        pollfd watched{run.terminal, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        ssize_t got = read(run.terminal, buffer, sizeof buffer);
        if (got <= 0) break;
        answerQuestions(run, buffer, got);
        chunks.push_back({since(run), got});
    }
    return chunks;
}

struct Activity {
    double wakeUps, cpu;  // a second; per cent
    std::vector<Chunk> written;
};

Activity activityOver(const Run& run, double seconds) {
    long switches = statusField(run.pid, "voluntary_ctxt_switches");
    double cpu = cpuSeconds(run.pid);
    auto from = Clock::now();
    Activity activity;
    activity.written = drainFor(run, seconds);
    double wall = std::chrono::duration<double>(Clock::now() - from).count();
    activity.wakeUps = (statusField(run.pid, "voluntary_ctxt_switches") - switches) / wall;
    activity.cpu = (cpuSeconds(run.pid) - cpu) / wall * 100;
    return activity;
}

std::string press(int column, int row, bool down) {
    return "\x1b[<0;" + std::to_string(column) + ";" + std::to_string(row) + (down ? "M" : "m");
}

void click(const Run& run, int column, int row) {
    send(run, press(column, row, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    send(run, press(column, row, false));
}

// The time between the updates a held button's repeats write, in ms: the
// median and the mean, and how many there were.
void printRepeats(const char* what, int pause, const Activity& held) {
    std::vector<double> gaps;
    for (size_t i = 1; i < held.written.size(); ++i)
        gaps.push_back((held.written[i].at - held.written[i - 1].at) * 1000);
    if (gaps.empty()) {
        std::printf("| %-36s | %4d | no repeats |\n", what, pause);
        return;
    }
    double mean = 0;
    for (double gap : gaps) mean += gap / static_cast<double>(gaps.size());
    std::sort(gaps.begin(), gaps.end());
    std::printf("| %-36s | %4d | %7.1f | %7.1f | %4zu | %8.1f | %6.2f |\n", what, pause,
                gaps[gaps.size() / 2], mean, gaps.size(), held.wakeUps, held.cpu);
}

// Waits and repeats: a held button outside every region, the repeats of a
// held map arrow and of the PWAD screen's arrow against their pauses, and a
// message that waits for a key.
void measureWaits(const std::string& zolt, const fs::path& directory, double seconds) {
    for (int n = 0; n < 40; ++n) std::ofstream(directory / ("W" + std::to_string(10 + n) + ".WAD")).close();
    Run run = start(zolt, directory, "basic");
    drain(run, std::chrono::milliseconds(1500));
    std::printf("\n| held or waiting                      | ms   | median  | mean    | gaps | wake-ups | CPU %%  |\n");
    std::printf("|--------------------------------------|------|---------|---------|------|----------|--------|\n");

    send(run, press(1, 1, true));
    Activity outside = activityOver(run, seconds);
    send(run, press(1, 1, false));
    drain(run, std::chrono::milliseconds(300));
    std::printf("| %-36s |      |         |         |      | %8.1f | %6.2f |\n",
                "button held outside every region", outside.wakeUps, outside.cpu);

    send(run, press(23, 10, true));  // the map's up arrow, from map 1 to 32 at most
    Activity map = activityOver(run, 2.0);
    send(run, press(23, 10, false));
    drain(run, std::chrono::milliseconds(500));
    printRepeats("map arrow held", 130, map);

    click(run, 5, 22);  // Start Game, and no IPXSETUP.EXE
    drain(run, std::chrono::milliseconds(1500));
    Activity message = activityOver(run, seconds);
    std::printf("| %-36s |      |         |         |      | %8.1f | %6.2f |\n",
                "\"IPXSETUP.EXE not found!\" waiting", message.wakeUps, message.cpu);
    send(run, "\r");
    drain(run, std::chrono::milliseconds(1500));

    click(run, 45, 24);  // About, closed by a right click
    drain(run, std::chrono::milliseconds(800));
    send(run, "\x1b[<2;40;12M\x1b[<2;40;12m");
    Activity closing = activityOver(run, 0.3);
    drain(run, std::chrono::milliseconds(800));
    std::printf("| %-36s |      |         |         |      | %8.1f | %6.2f |\n",
                "closing About, the 0.3 s after", closing.wakeUps, closing.cpu);

    click(run, 25, 22);  // the PWAD screen
    drain(run, std::chrono::milliseconds(1000));
    send(run, press(29, 16, true));  // its down arrow
    Activity scroll = activityOver(run, 1.5);
    send(run, press(29, 16, false));
    drain(run, std::chrono::milliseconds(600));
    printRepeats("PWAD screen arrow held", 70, scroll);
    click(run, 50, 21);
    drain(run, std::chrono::milliseconds(800));
    send(run, "\x1b");
    drain(run, std::chrono::milliseconds(1500));
    int status = 0;
    waitpid(run.pid, &status, 0);
    close(run.terminal);
}

// The seconds of pauses, tones and fades the start makes on purpose, as the
// simulated machine reports them in the same directory; fades take their
// time only where they show.
double specifiedStart(const fs::path& directory, bool fadesShow) {
    fs::path back = fs::current_path();
    fs::current_path(directory);
    std::ostringstream events;
    zolt::runScenario("wait 1\n", events);
    fs::current_path(back);
    std::istringstream lines(events.str());
    double seconds = 0;
    for (std::string line; std::getline(lines, line) && line != "screen";) {
        std::istringstream words(line);
        std::string event;
        words >> event;
        double hertz = 0, milliseconds = 0;
        if (event == "pause") words >> milliseconds;
        else if (event == "tone") words >> hertz >> milliseconds;
        else if (event == "fade" && fadesShow) milliseconds = fadeSeconds * 1000;
        seconds += milliseconds / 1000;
    }
    return seconds;
}

void measure(const std::string& zolt, const fs::path& directory, const char* colors,
             const char* label, int seconds) {
    double specified = specifiedStart(directory, std::string(colors) != "basic");
    Run run = start(zolt, directory, colors);
    std::vector<Chunk> starting = drain(run, std::chrono::milliseconds(1500));
    double fadesFrom = pauseEnd(starting);
    long statusOut = bytesBetween(starting, fadesFrom, fadesFrom + fadeSeconds);
    long mainIn = bytesBetween(starting, fadesFrom + fadeSeconds, 1e9);
    double complete = starting.empty() ? 0 : starting.back().at;

    long switchesBefore = statusField(run.pid, "voluntary_ctxt_switches");
    double cpuBefore = cpuSeconds(run.pid);
    auto from = Clock::now();
    drain(run, std::chrono::seconds(seconds));
    double wall = std::chrono::duration<double>(Clock::now() - from).count();
    double wakeUps = (statusField(run.pid, "voluntary_ctxt_switches") - switchesBefore) / wall;
    double idle = (cpuSeconds(run.pid) - cpuBefore) / wall * 100;

    send(run, "\x1b[<0;70;18M");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    send(run, "\x1b[<0;70;18m");
    long pageSwitch = total(drain(run, std::chrono::milliseconds(700)));

    kill(run.pid, SIGWINCH);
    long repaint = total(drain(run, std::chrono::milliseconds(500)));

    double escape = since(run);
    send(run, "\x1b");
    std::vector<Chunk> ending = drain(run, std::chrono::milliseconds(1500));
    long mainOut = bytesBetween(ending, escape, escape + fadeSeconds);
    long closingIn = bytesBetween(ending, escape + fadeSeconds, 1e9);
    double ended = (ending.empty() ? escape : ending.back().at) - escape;
    int status = 0;
    waitpid(run.pid, &status, 0);
    close(run.terminal);
    std::printf("| %-11s | %8.1f | %6.2f | %8ld | %8ld | %8ld | %8ld | %6.2f | %6.2f | %6.2f | %6ld | %6ld | %4d |\n",
                label, wakeUps, idle, statusOut, mainIn, mainOut, closingIn, complete,
                complete - specified, ended,
                pageSwitch, repaint, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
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
    std::printf("idle: wake-ups a second and CPU %% over %d s; fades: bytes written by each; "
                "start: seconds until the main screen is complete; beyond: of them, beyond the\n"
                "pauses and fades made on purpose; end: seconds from Esc to the end\n\n",
                seconds);
    std::printf("| colours     | wake-ups | CPU %%  | status   | main in  | main out | closing  | start  "
                "| beyond | end    | page   | repaint | exit |\n");
    std::printf("|-------------|----------|--------|----------|----------|----------|----------|--------"
                "|--------|--------|--------|--------|------|\n");
    struct Case {
        const char* colors;
        const char* label;
        long rate;
    };
    // The last as over a slow network: the fades must keep their time.
    constexpr Case cases[] = {{"basic", "basic", 0},
                              {"palette", "palette", 0},
                              {"truecolor", "truecolor", 0},
                              {"truecolor", "24-bit slow", 50000}};
    for (const Case& each : cases) {
        fs::remove(directory / "ZOLT.CFG");
        std::ofstream(directory / "DOOM2.EXE").close();
        terminalRate = each.rate;
        measure(zolt, directory, each.colors, each.label, seconds);
    }
    fs::remove(directory / "ZOLT.CFG");
    measureWaits(zolt, directory, seconds);
    fs::remove_all(directory);
}
