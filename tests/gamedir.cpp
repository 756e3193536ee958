#include "tests/gamedir.h"
#include "platform/cp437.h"
#include "platform/sim/machine.h"
#include "platform/sim/scenario.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

using namespace zolt;

namespace fs = std::filesystem;

GameDirectory::GameDirectory(std::initializer_list<const char*> files) {
    std::string pattern = (fs::temp_directory_path() / "zolt-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory");
    path_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(path_);
    for (const char* name : files) write(name, "");
}

GameDirectory::~GameDirectory() {
    // Leaving comes first, so that the process does not stand in the directory being deleted; a
    // failed removal lands in the error code instead of throwing from a destructor.
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string readFileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void GameDirectory::write(const std::string& name, const std::string& bytes) const {
    writeFileBytes(path_ / name, bytes);
}

std::string GameDirectory::read(const std::string& name) const { return readFileBytes(path_ / name); }

bool GameDirectory::exists(const std::string& name) const { return fs::exists(path_ / name); }

// Every run starts in the game directory, wherever the last one ended.
int GameDirectory::run(const std::string& script) {
    fs::current_path(path_);
    std::ostringstream events;
    seen_.clear();
    auto see = [this](const std::string& event) {
        // The screen is copied before the hook runs, so what the hook changes does not show in
        // this event's record.
        seen_.push_back(Seen{event, video, machine().pointerHideLevel});
        if (onEvent_) onEvent_(event);
    };
    int code = runScenario(script, events, see, tracePointer_ ? EventObserver(see) : nullptr);
    output_ = events.str();
    return code;
}

const GameDirectory::Seen* GameDirectory::seen(const std::string& event, int occurrence) const {
    // The count drops only on a match: for occurrence 2 the first match leaves 1, the second
    // leaves 0 and is returned. The pointer leads into seen_ and is void after the next run().
    for (const Seen& moment : seen_)
        if (moment.event == event && --occurrence == 0) return &moment;
    return nullptr;
}

std::vector<std::string> GameDirectory::events() const {
    std::vector<std::string> names;
    for (const Seen& moment : seen_) names.push_back(moment.event);
    return names;
}

const Video* GameDirectory::screenAt(const std::string& event, int occurrence) const {
    const Seen* moment = seen(event, occurrence);
    return moment != nullptr ? &moment->screen : nullptr;
}

int GameDirectory::pointerHideLevelAt(const std::string& event, int occurrence) const {
    const Seen* moment = seen(event, occurrence);
    return moment != nullptr ? moment->pointerHideLevel : -1;
}

std::string screenText(const Video& screen, int column, int row, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char utf8[3];
        // Columns and rows count from 1, cells from 0: column 13 of row 17 is cells[16][12].
        text.append(utf8, cp437ToUtf8(screen.cells[row - 1][column - 1 + i].character, utf8));
    }
    return text;
}

std::string screenText(int column, int row, int count) { return screenText(video, column, row, count); }
