// bench-wadnames: what hostile PWADs cost the level display. Ten PWADs of
// three kinds in turn: three name lumps of 1 MB each (DEHACKED, MAPINFO,
// UMAPINFO of plain words), 1 MB of nested braces in UMAPINFO on one line,
// and the same one brace a line. Each kind is read on its own, then the ten
// as the PWADs played: the first list, a change that leaves one out, and one
// that takes it back, each until the level display has its name. A command,
// not a test: it prints its figures.
#include "platform/posix/wadlevels.h"
#include "platform/text.h"
#include "platform/wadnames.h"
#include "tests/helpers/wadfile.h"

#include "tools/benchtiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int pwads = 10;
constexpr size_t lumpBytes = (1 << 20) - 64;

std::string repeated(const std::string& piece) {
    std::string text;
    while (text.size() + piece.size() <= lumpBytes) text += piece;
    return text;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string nameOf(int number) { return "HOSTILE" + std::to_string(number) + ".WAD"; }

// The level display asks for a name after every change of the list.
double listChange(int leftOut) {
    return millisecondsOf([&] {
        zolt::startPlayedWads();
        for (int i = 0; i < pwads; ++i)
            if (i != leftOut) zolt::addPlayedWad(zolt::Text<20>(nameOf(i).c_str()));
        zolt::Text<255> name;
        zolt::wadLevelName(0, 1, name);
    });
}
}  // namespace

int main() {
    fs::path dir = fs::temp_directory_path() / ("zolt-bench-wadnames-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    std::string words = repeated("HUSTR_1 = MAP01: a name among many\n");
    const std::string kinds[] = {"three 1 MB name lumps:", "1 MB of nested braces:",
                                 "1 MB of braces, one a line:"};
    const std::string lumps[] = {"", repeated("{"), repeated("{\n")};
    for (int i = 0; i < pwads; ++i) {
        int kind = i % 3;
        if (kind == 0)
            write(nameOf(i), wadFile("PWAD", {{"DEHACKED", words}, {"MAPINFO", words}, {"UMAPINFO", words}}));
        else
            write(nameOf(i), wadFile("PWAD", {{"UMAPINFO", lumps[kind]}}));
    }
    for (int kind = 0; kind < 3; ++kind) {
        std::vector<double> runs;
        for (int run = 0; run < 5; ++run)
            runs.push_back(millisecondsOf([&] {
                zolt::LevelNames names;
                zolt::wadLevelNames((dir / nameOf(kind)).string(), "HUSTR_", names);
            }));
        std::printf("one PWAD, %-30s %8.1f ms\n", kinds[kind].c_str(), median(runs));
    }
    std::printf("ten PWADs, the first list:              %8.1f ms\n", listChange(-1));
    std::printf("ten PWADs, one left out:                %8.1f ms\n", listChange(3));
    std::printf("ten PWADs, taken back:                  %8.1f ms\n", listChange(-1));
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
}
