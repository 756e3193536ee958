// zolt on a pseudo-terminal that misbehaves: it answers no query or answers
// late, floods the program with mouse reports, resizes without end, hangs up
// or gives end of file, or the program takes a fatal signal. zolt goes on
// working or ends cleanly, does not spin, and writes no setting it was not
// told to: each run that ends with Esc leaves the ZOLT.CFG a plain run leaves.
#include <pty.h>

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string zoltPath;

constexpr char deviceAttributes[] = "\x1b[?62;22c";
constexpr char paletteAnswer[] = "\x1b]4;1;rgb:aaaa/0000/0000\x1b\\";
constexpr char leaveAlternateScreen[] = "\x1b[?1049l";

std::string readPath(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class GameDir {
public:
    GameDir() {
        std::string pattern = (fs::temp_directory_path() / "zolt-bad-terminal-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        std::ofstream(path / "DOOM2.EXE").close();
    }
    ~GameDir() { fs::remove_all(path); }
    fs::path path;
};

// zolt on its own pseudo-terminal of 80x25.
class Zolt {
public:
    // With `controlling` false the terminal is the program's input and output
    // but not its controlling terminal, so that its end reaches the program
    // only as the end of its input, without SIGHUP.
    Zolt(const fs::path& directory, bool controlling = true) {
        winsize size{25, 80, 0, 0};
        if (controlling) {
            pid_ = forkpty(&master_, nullptr, nullptr, &size);
            if (pid_ == 0) exec(directory);
        } else {
            int slave = -1;
            openpty(&master_, &slave, nullptr, nullptr, &size);
            pid_ = fork();
            if (pid_ == 0) {
                setsid();
                close(master_);
                dup2(slave, 0), dup2(slave, 1), dup2(slave, 2);
                exec(directory);
            }
            close(slave);
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Zolt() {
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    // Everything the program wrote so far.
    const std::string& output() {
        drain(0ms);
        return output_;
    }
    // Waits until the output holds `text` after what was seen before.
    bool waitFor(const std::string& text, std::chrono::milliseconds limit = 10000ms) {
        auto until = Clock::now() + limit;
        do {
            drain(50ms);
            size_t at = output_.find(text, seen_);
            if (at != std::string::npos) {
                seen_ = at + text.size();
                return true;
            }
        } while (Clock::now() < until);
        return false;
    }
    void send(const std::string& bytes) {
        size_t done = 0;
        auto until = Clock::now() + 30s;
        while (done < bytes.size() && Clock::now() < until) {
            ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
            if (n > 0) done += static_cast<size_t>(n);
            else drain(5ms);  // the program writes too, and must not block on it
        }
    }
    void resize(int columns, int rows) {
        winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
    }
    void hangUp() {
        close(master_);
        master_ = -1;
    }
    void signal(int number) { kill(pid_, number); }
    // The wait status once the program has ended; false when it goes on.
    bool ended(int& status, std::chrono::milliseconds limit = 10000ms) {
        auto until = Clock::now() + limit;
        for (;;) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return true;
            }
            if (Clock::now() >= until) return false;
            if (master_ >= 0) drain(20ms);
            else std::this_thread::sleep_for(20ms);
        }
    }
    // The share of one processor the program used over `span`, in percent.
    double cpuOver(std::chrono::milliseconds span) {
        double before = cpuSeconds();
        auto from = Clock::now();
        while (Clock::now() - from < span) drain(20ms);
        double wall = std::chrono::duration<double>(Clock::now() - from).count();
        return (cpuSeconds() - before) / wall * 100;
    }

private:
    [[noreturn]] static void exec(const fs::path& directory) {
        fs::current_path(directory);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("COLORTERM");
        unsetenv("ZOLT_COLORS");
        execl(zoltPath.c_str(), zoltPath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    void drain(std::chrono::milliseconds wait) {
        char buffer[65536];
        pollfd watched{master_, POLLIN, 0};
        if (master_ < 0 || poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return;
        for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;)
            output_.append(buffer, static_cast<size_t>(n));
    }
    double cpuSeconds() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/schedstat");
        double nanoseconds = 0;
        file >> nanoseconds;
        return nanoseconds / 1e9;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    bool ended_ = false;
    std::string output_;
    size_t seen_ = 0;
};

bool mainScreenShown(Zolt& zolt) { return zolt.waitFor("QUONDRIX"); }

// Esc, and the program's end with exit code 0.
void quitWithEsc(Zolt& zolt) {
    zolt.send("\x1b");
    int status = 0;
    ASSERT_TRUE(zolt.ended(status)) << "Esc ends the program";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A click as a terminal reports it: press, and release a moment later.
void click(Zolt& zolt, int column, int row) {
    std::string cell = std::to_string(column) + ";" + std::to_string(row);
    zolt.send("\x1b[<0;" + cell + "M");
    std::this_thread::sleep_for(60ms);
    zolt.send("\x1b[<0;" + cell + "m");
}

void switchPage(Zolt& zolt) {
    click(zolt, 70, 18);
    std::this_thread::sleep_for(800ms);  // the page switch pauses 500 ms
}

// What a run on a terminal that behaves writes when it only presses Esc,
// or switches the misc page first.
const std::string& plainSettings(bool pageSwitched = false) {
    static std::string bytes[2];
    std::string& kept = bytes[pageSwitched];
    if (kept.empty()) {
        GameDir dir;
        Zolt zolt(dir.path);
        zolt.waitFor("\x1b[c");
        zolt.send(deviceAttributes);
        mainScreenShown(zolt);
        if (pageSwitched) switchPage(zolt);
        quitWithEsc(zolt);
        kept = readPath(dir.path / "ZOLT.CFG");
    }
    return kept;
}

TEST(BadTerminal, ATerminalThatAnswersNoQueryGetsTheScreenAfterAMoment) {
    ASSERT_FALSE(plainSettings().empty());
    GameDir dir;
    Zolt zolt(dir.path);
    ASSERT_TRUE(mainScreenShown(zolt));
    EXPECT_LT(zolt.cpuOver(1000ms), 50) << "the waiting main screen does not spin";
    quitWithEsc(zolt);
    EXPECT_EQ(readPath(dir.path / "ZOLT.CFG"), plainSettings());
}

TEST(BadTerminal, AnswersThatComeLateAreNotTakenForKeys) {
    GameDir dir;
    Zolt zolt(dir.path);
    ASSERT_TRUE(mainScreenShown(zolt));
    zolt.send(std::string(paletteAnswer) + deviceAttributes + paletteAnswer + deviceAttributes);
    std::this_thread::sleep_for(300ms);
    quitWithEsc(zolt);
    EXPECT_EQ(readPath(dir.path / "ZOLT.CFG"), plainSettings());
}

TEST(BadTerminal, AFloodOfMouseMotionIsTakenAndChangesNothing) {
    GameDir dir;
    Zolt zolt(dir.path);
    zolt.send(deviceAttributes);
    ASSERT_TRUE(mainScreenShown(zolt));
    // The left button held on the title bar, which no click acts on, and
    // dragged along it 100000 times; then motion reports with no button.
    std::string flood = "\x1b[<0;40;1M";
    for (int i = 0; i < 100000; ++i) flood += "\x1b[<32;" + std::to_string(1 + i % 80) + ";1M";
    flood += "\x1b[<0;40;1m";
    for (int i = 0; i < 20000; ++i) flood += "\x1b[<35;" + std::to_string(1 + i % 80) + ";9M";
    auto from = Clock::now();
    zolt.send(flood);
    click(zolt, 70, 18);  // a click after the flood is still taken
    // Keys may overtake clicks, so Esc waits until the program is idle again.
    bool idle = false;
    while (!idle && Clock::now() - from < 60s) idle = zolt.cpuOver(1000ms) < 20;
    EXPECT_TRUE(idle) << "idle again after the flood";
    quitWithEsc(zolt);
    EXPECT_EQ(readPath(dir.path / "ZOLT.CFG"), plainSettings(true))
        << "the page has changed and nothing else";
}

TEST(BadTerminal, AThousandResizesEndWithTheScreenBack) {
    GameDir dir;
    Zolt zolt(dir.path);
    zolt.send(deviceAttributes);
    ASSERT_TRUE(mainScreenShown(zolt));
    const int sizes[][2] = {{100, 40}, {70, 20}, {80, 25}, {81, 24}, {200, 60}};
    for (int i = 0; i < 1000; ++i) zolt.resize(sizes[i % 5][0], sizes[i % 5][1]);
    zolt.resize(80, 25);
    std::this_thread::sleep_for(500ms);
    zolt.output();
    zolt.resize(90, 30);  // one more, once things are quiet: a full repaint
    EXPECT_TRUE(mainScreenShown(zolt));
    EXPECT_LT(zolt.cpuOver(1000ms), 50);
    quitWithEsc(zolt);
    EXPECT_EQ(readPath(dir.path / "ZOLT.CFG"), plainSettings());
}

// A closed terminal window, the end of the input or a SIGTERM: the program
// ends as Esc ends it, with the settings saved but without the closing
// screen, and with the exit code 128 + the signal's number.
TEST(BadTerminal, AHangUpOrSigtermEndsTheProgramAsEscDoesWithTheSettingsSaved) {
    enum class End { hangUp, inputEnds, terminate };
    const struct {
        const char* what;
        End end;
        int signal;
    } cases[] = {
        {"the terminal hangs up", End::hangUp, SIGHUP},
        {"the input ends", End::inputEnds, SIGHUP},
        {"SIGTERM", End::terminate, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDir dir;
        Zolt zolt(dir.path, c.end != End::inputEnds);
        zolt.send(deviceAttributes);
        ASSERT_TRUE(mainScreenShown(zolt));
        switchPage(zolt);
        if (c.end == End::terminate) zolt.signal(SIGTERM);
        else zolt.hangUp();
        int status = 0;
        ASSERT_TRUE(zolt.ended(status, 5000ms)) << "the program ends and does not spin";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
        EXPECT_EQ(readPath(dir.path / "ZOLT.CFG"), plainSettings(true)) << "the settings are saved";
        if (c.end != End::terminate) continue;
        const std::string& output = zolt.output();
        EXPECT_NE(output.find(leaveAlternateScreen), std::string::npos) << "the terminal is back";
        EXPECT_EQ(output.find("see you on the battlefield"), std::string::npos)
            << "no closing screen";
    }
}

TEST(BadTerminal, AFatalSignalPutsTheTerminalBackAndEndsWithThatSignal) {
    for (int number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        SCOPED_TRACE(strsignal(number));
        GameDir dir;
        Zolt zolt(dir.path);
        zolt.send(deviceAttributes);
        ASSERT_TRUE(mainScreenShown(zolt));
        zolt.signal(number);
        int status = 0;
        ASSERT_TRUE(zolt.ended(status, 5000ms));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number);
        EXPECT_NE(zolt.output().find(leaveAlternateScreen), std::string::npos);
        EXPECT_FALSE(fs::exists(dir.path / "ZOLT.CFG"));
    }
}
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bad_terminal_test ZOLT\n");
        return 2;
    }
    zoltPath = fs::absolute(argv[1]).string();
    return RUN_ALL_TESTS();
}
