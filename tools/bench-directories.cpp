// bench-directories [COUNT...]: how long the screens that list or look up
// files take in a game directory of COUNT files (default 1000, 100000 and
// 200000), against one read of that directory. Each run is ZOLT on the
// simulated machine, whose virtual clock leaves only the real work to time;
// a screen's time is that of a start and its opening less that of a start.
#include "platform/sim/scenario.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
double millisecondsOf(const std::function<void()>& work) {
    auto from = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void readDirectory() {
    DIR* dir = opendir(".");
    long names = 0;
    while (readdir(dir) != nullptr) ++names;
    closedir(dir);
}

void runScript(const std::string& script) {
    std::ostringstream events;
    zolt::runScenario(script, events);
}

// How the directory's listing may be kept between reads: not at all after
// a change that bears a time to come, else as long as it stays unchanged.
enum class Kept { never, whileUnchanged };

void stampDirectory(Kept kept) {
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(".", kept == Kept::never ? now + std::chrono::hours(24)
                                                 : now - std::chrono::hours(1));
}

double medianOfRuns(const std::string& script, Kept kept) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        if (kept == Kept::never) stampDirectory(kept);
        times.push_back(millisecondsOf([&] { runScript(script); }));
    }
    return median(times);
}

// The time a screen adds to a start.
double screenTime(const std::string& opening, Kept kept) {
    return medianOfRuns(opening, kept) - medianOfRuns("wait 10\n", kept);
}

void measure(long count, const fs::path& root) {
    fs::path directory = root / std::to_string(count);
    fs::create_directory(directory);
    fs::current_path(directory);
    std::ofstream("DOOM2.EXE").close();
    char name[32];  // room for any long; the counts measured keep to 8.3 names
    for (long n = 0; n < count; ++n) {
        std::snprintf(name, sizeof name, "M%07ld.WAD", n);
        std::ofstream(name).close();
    }
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) reads.push_back(millisecondsOf(readDirectory));
    double read = median(reads);
    double start = medianOfRuns("wait 10\n", Kept::never);
    double pwads = screenTime("click left 25 22\n", Kept::never);
    double savegames = screenTime("click right 50 15\n", Kept::never);
    stampDirectory(Kept::whileUnchanged);
    double pwadsKept = screenTime("click left 25 22\n", Kept::whileUnchanged);
    double savegamesKept = screenTime("click right 50 15\n", Kept::whileUnchanged);
    std::printf("| %7ld | %8.1f | %8.1f | %8.1f %6.1fx | %8.1f | %9.1f | %9.1f |\n", count, read,
                start, pwads, pwads / read, pwadsKept, savegames, savegamesKept);
    fs::current_path(root);
    fs::remove_all(directory);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<long> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atol(argv[i]));
    if (counts.empty()) counts = {1000, 100000, 200000};
    std::string pattern = (fs::temp_directory_path() / "zolt-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    fs::path root = pattern;
    std::printf("milliseconds: one read of the directory, a start alone, and what opening each\n"
                "screen adds to it, with the directory just changed (nothing read before is\n"
                "used) and unchanged; the PWAD screen also as a multiple of one read\n\n");
    std::printf("| files   | one read | start    | PWAD screen      | PWAD kept | savegames | savegames kept |\n");
    std::printf("|---------|----------|----------|------------------|-----------|-----------|----------------|\n");
    for (long count : counts) measure(count, root);
    fs::remove_all(root);
}
