#include "tests/helpers/gamedir.h"
#include "platform/cp437.h"
#include "platform/sim/machine.h"
#include "platform/sim/scenario.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <csignal>
#include <sys/resource.h>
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

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> temporaryFilesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const std::string& name : namesIn(directory))
        if (name.size() > 8 && name.compare(0, 4, "ZOLT") == 0 &&
            name.compare(name.size() - 4, 4, ".TMP") == 0 && name != "ZOLTCMD.TMP")
            names.push_back(name);
    return names;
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
        seen_.push_back(Seen{event, video, machine().pointerHideLevel});
        if (onEvent_) onEvent_(event);
    };
    int code = runScenario(script, events, see, tracePointer_ ? EventObserver(see) : nullptr);
    output_ = events.str();
    return code;
}

const GameDirectory::Seen* GameDirectory::seen(const std::string& event, int occurrence) const {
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
        text.append(utf8, cp437ToUtf8(screen.cells[row - 1][column - 1 + i].character, utf8));
    }
    return text;
}

std::string screenText(int column, int row, int count) { return screenText(video, column, row, count); }

// The write beyond the limit fails with EFBIG once SIGXFSZ no longer ends
// the process.
DiskFull::DiskFull(long bytes) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    before_ = static_cast<long>(limit.rlim_cur);
    signalBefore_ = signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull() {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(before_);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, signalBefore_);
}

// A new descriptor takes the lowest free number: a limit at that number
// leaves none.
NoFreeHandle::NoFreeHandle() {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    before_ = static_cast<long>(limit.rlim_cur);
    int lowest = dup(0);
    close(lowest);
    limit.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &limit);
}

NoFreeHandle::~NoFreeHandle() {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(before_);
    setrlimit(RLIMIT_NOFILE, &limit);
}
