// soak [SECONDS] [SEED]: random clicks and keys on the simulated machine for
// SECONDS (600 by default), in rounds of one program run each; each round
// starts from the ZOLT.CFG the round before left. After every run that ended
// normally it checks that the main screen as last shown is the main screen
// drawn afresh from the settings record, and that ZOLT.CFG reads back as that
// record. Built with the sanitizers (build-sanitize/tools/soak), a fault the
// random input reaches also stops it. Prints the rounds and what failed.
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "platform/sim/scenario.h"
#include "platform/video.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "shell/mainscreen.h"
#include "tests/fuzz/recordfields.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

using namespace zolt;

namespace {
namespace fs = std::filesystem;

const char* const games[] = {"DOOM.EXE", "DOOM2.EXE", "HERETIC.EXE", "HEXEN.EXE"};
const char* const keyNames[] = {"Esc", "Enter", "Enter", "Backspace", "Tab", "Space", "Up",
                                "Down", "Left", "Right", "Home", "End", "Del", "F1"};
const char typed[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz -.,\\:*";

std::string randomScript(std::mt19937& random) {
    std::ostringstream script;
    int commands = 20 + static_cast<int>(random() % 180);
    for (int i = 0; i < commands; ++i) {
        unsigned kind = random() % 10;
        if (kind < 7) {
            script << "click " << (random() % 4 == 0 ? "right" : "left") << ' '
                   << 1 + random() % 80 << ' ' << 1 + random() % 25 << ' '
                   << (random() % 8 == 0 ? 600 : 10 + random() % 100) << '\n';
        } else if (kind < 9) {
            script << "key " << keyNames[random() % std::size(keyNames)] << '\n';
        } else {
            script << "type " << typed[random() % (sizeof typed - 1)] << '\n';
        }
        if (random() % 20 == 0) script << "wait " << random() % 2000 << '\n';
    }
    // Out of whatever it is in: entries end with Enter, sub-screens with Esc
    // or their button, the main screen with Esc.
    for (int i = 0; i < 3; ++i)
        script << "key Enter\nkey Enter\nkey Enter\nkey Esc\nclick left 40 20\nclick left 40 21\n"
                  "key Enter\nkey Esc\n";
    return script.str();
}

// The main screen drawn afresh from the record, as start-up draws it.
Video drawnFrom(const Settings& record) {
    Script none;
    std::ostringstream events;
    SimMachine machine(none, events);
    attachMachine(&machine);
    initScreen();
    settings = record;
    clearScreen();
    valueColor = 15;
    drawMainFrame();
    drawMainValues();
    Video drawn = video;
    attachMachine(nullptr);
    return drawn;
}

// The record ZOLT.CFG gives when read.
Settings readBack() {
    Script none;
    std::ostringstream events;
    SimMachine machine(none, events);
    attachMachine(&machine);
    initScreen();
    clearSettings();
    pwadNext = 1;
    readSettings();
    attachMachine(nullptr);
    return settings;
}

// As a user sees them: the colour a blank is written in does not show.
bool looksSame(const Cell& a, const Cell& b) {
    bool blank = a.character == ' ' || a.character == 0 || a.character == 0xFF;
    unsigned char shown = blank ? 0xF0 : 0xFF;
    return a.character == b.character && (a.attribute & shown) == (b.attribute & shown);
}

// Where a fresh drawing differs from the screen by design: the game type
// ring writes "DeathMatch" where the drawing writes "Deathmatch", and the
// drawing repairs HERETIC.EXE's episode 6 to mission 1, which the mission
// choice does not.
bool differsByDesign(const Cell& a, const Cell& b, int column, int row, const Settings& record) {
    if (row == 15 && column >= 25 && column <= 38)
        return std::tolower(a.character) == std::tolower(b.character) && a.attribute == b.attribute;
    return (row == 10 || row == 11) && gameExe == "HERETIC.EXE" && record.episode == "6";
}

// Prints the cells that differ; false when there are any.
bool sameScreen(const Video& shown, const Video& drawn, const Settings& record) {
    bool same = true;
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column) {
            const Cell& a = shown.cells[row][column];
            const Cell& b = drawn.cells[row][column];
            if (looksSame(a, b) || differsByDesign(a, b, column + 1, row + 1, record)) continue;
            std::printf("  cell %d,%d shown %02X/%02X, drawn %02X/%02X\n", column + 1, row + 1,
                        a.character, a.attribute, b.character, b.attribute);
            same = false;
        }
    if (!same) {
        for (int row = 0; row < screenRows; ++row) {
            std::string line;
            for (int column = 0; column < screenColumns; ++column) {
                unsigned char c = shown.cells[row][column].character;
                line += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '#';
            }
            std::printf("  %2d %s\n", row + 1, line.c_str());
        }
    }
    return same;
}
}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : std::random_device{}();
    std::mt19937 random(seed);
    std::string pattern = (fs::temp_directory_path() / "zolt-soak-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    fs::path dir = pattern;
    fs::current_path(dir);
    std::printf("soak: seed %u, %d s, in %s\n", seed, seconds, dir.c_str());

    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long rounds = 0, ended = 0, running = 0, failures = 0, commands = 0;
    while (std::chrono::steady_clock::now() < until) {
        ++rounds;
        for (const char* game : games) fs::remove(dir / game);
        const char* game = games[random() % 4];
        std::ofstream(dir / game).close();
        std::string script = randomScript(random);
        for (char c : script) commands += c == '\n';

        Video lastMain{};
        bool seen = false;
        std::ostringstream events;
        int code = runScenario(script, events, [&](const std::string& event) {
            if (event == "fade out") {
                lastMain = video;
                seen = true;
            }
        });
        if (code == 124) {
            ++running;
            continue;
        }
        ++ended;
        Settings record = settings;
        bool failed = false;
        if (code != 0 || !seen) {
            std::printf("round %ld: exit %d without the normal end\n", rounds, code);
            failed = true;
        } else {
            if (!sameScreen(lastMain, drawnFrom(record), record)) {
                std::printf("round %ld, %s: the main screen above does not show the settings "
                            "record\n", rounds, game);
                failed = true;
            }
            if (kept(readBack()) != kept(record)) {
                std::printf("round %ld: ZOLT.CFG does not read back as the settings record\n",
                            rounds);
                failed = true;
            }
        }
        if (failed) {
            ++failures;
            std::ofstream(dir / ("failed-" + std::to_string(rounds) + ".zs")) << script;
            std::fputs(events.str().c_str(), stdout);
        }
    }
    std::printf("soak: %ld rounds (%ld commands): %ld ended normally, %ld still running at the "
                "script's end; %ld failed\n",
                rounds, commands, ended, running, failures);
    if (failures == 0) fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
