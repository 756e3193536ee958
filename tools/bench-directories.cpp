// bench-directories [COUNT...]: how long a start and the screens that list or
// look up files take in a game directory of COUNT files (default 1000, 100000
// and 200000), against one read of that directory. Each run is ZOLT on the
// simulated machine, whose virtual clock leaves only the real work to time;
// a screen's time is that of a start and its opening less that of a start.
#include "platform/sim/scenario.h"
#include "tools/benchtiming.h"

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
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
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

// The directory before each run: `changed`, stamped in the future (a network
// share with a clock ahead), so that no listing read of it is kept for
// later; `settled`, changed long ago and not read since (a fresh start);
// `kept`, unchanged since an earlier run read it.
enum class State { changed, settled, kept };

void stampDirectory(State state) {
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(".", state == State::changed ? now + std::chrono::hours(24)
                                                     : now - std::chrono::hours(1));
    // Stamping changes the directory's status time: until a moment has
    // passed, a listing read of it is not kept.
    if (state == State::settled) std::this_thread::sleep_for(std::chrono::milliseconds(120));
}

double medianOfRuns(const std::string& script, State state) {
    std::vector<double> times;
    if (state == State::kept) {
        // Settled, then read once by a run that is not timed.
        stampDirectory(State::settled);
        runScript(script);
    }
    for (int i = 0; i < 5; ++i) {
        if (state != State::kept) stampDirectory(state);
        times.push_back(millisecondsOf([&] { runScript(script); }));
    }
    return median(times);
}

// The time a screen adds to a start.
double screenTime(const std::string& opening, State state) {
    return medianOfRuns(opening, state) - medianOfRuns("wait 10\n", state);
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
    auto cell = [read](double milliseconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%7.1f %5.2f", milliseconds, milliseconds / read);
        return std::string(text);
    };
    double startChanged = medianOfRuns("wait 10\n", State::changed);
    double startSettled = medianOfRuns("wait 10\n", State::settled);
    double pwads = screenTime("click left 25 22\n", State::changed);
    double savegames = screenTime("click right 50 15\n", State::changed);
    double pwadsKept = screenTime("click left 25 22\n", State::kept);
    double savegamesKept = screenTime("click right 50 15\n", State::kept);
    std::printf("| %7ld | %7.1f | %s | %s | %s | %s | %s | %s |\n", count, read,
                cell(startChanged).c_str(), cell(startSettled).c_str(), cell(pwads).c_str(),
                cell(pwadsKept).c_str(), cell(savegames).c_str(), cell(savegamesKept).c_str());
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
    std::printf("milliseconds, and as a multiple of one read of the directory: a start in\n"
                "the directory just changed (stamped in the future: nothing read is kept)\n"
                "and settled; what opening each screen adds to a start, with the directory\n"
                "just changed and unchanged since the start read it\n\n");
    std::printf("| files   | one read | start, changed | start, settled | PWADs, changed | PWADs, unchanged "
                "| savegames, changed | savegames, unchanged |\n");
    std::printf("|---------|----------|----------------|----------------|----------------|------------------"
                "|--------------------|----------------------|\n");
    for (long count : counts) measure(count, root);
    fs::remove_all(root);
}
