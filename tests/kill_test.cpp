// A kill -9 at any moment of the end of the program leaves the settings file
// whole: the old one or the new one, never a part of either, never none. The
// program runs in a child process that stops at each of its system calls in
// turn, and one run is killed at each of them.
#include "platform/sim/scenario.h"
#include "tests/configfile.h"
#include "tests/gamedir.h"

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Runs `work` in a traced child and kills it on entering its `killAt`-th
// system call (never when 0). Answers the number of system calls it entered;
// -1 when the machine does not allow tracing.
int traced(const std::function<void()>& work, int killAt) {
    pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
        raise(SIGSTOP);
        work();
        _exit(0);  // no exit handlers: the leak check would trace the child itself
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return -1;
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int calls = 0;
    bool entering = true;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) break;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return calls;
        if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
        if (entering && ++calls == killAt) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return calls;
        }
        entering = !entering;
    }
    waitpid(child, &status, 0);
    return calls;
}

std::string readPath(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void quitProgram() {
    std::ostringstream events;
    runScenario("key Esc\n", events);
}

TEST(KillDuringTheEnd, LeavesTheOldSettingsFileOrTheNewOneWhole) {
    const std::string old = configFile({{"skill", "4"}, {"miscPage", "2"}});
    const struct {
        const char* what;
        bool existed;
        bool linked;  // ZOLT.CFG is a link into a subdirectory
    } cases[] = {
        {"a settings file there before", true, false},
        {"no settings file before", false, false},
        {"a linked settings file", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir({"DOOM2.EXE"});
        fs::path file = dir.path() / "ZOLT.CFG";
        if (c.linked) {
            fs::create_directory(dir.path() / "settings");
            fs::create_symlink("settings/zolt.cfg", file);
            file = dir.path() / "settings" / "zolt.cfg";
        }
        auto reset = [&] {
            fs::remove(file);
            fs::remove(dir.path() / "ZOLTCFG.TMP");
            if (c.existed) std::ofstream(file, std::ios::binary) << old;
        };
        reset();
        int calls = traced(quitProgram, 0);
        if (calls < 0) GTEST_SKIP() << "this machine does not allow tracing a child";
        const std::string written = readPath(file);
        ASSERT_NE(written, old) << "the run writes the file anew";
        size_t lines = 0;
        for (size_t at = 0; (at = written.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        ASSERT_EQ(lines, 55u);

        for (int at = 1; at <= calls; ++at) {
            reset();
            traced(quitProgram, at);
            bool there = fs::exists(file);
            std::string now = there ? readPath(file) : "";
            if (c.existed) {
                ASSERT_TRUE(there) << "missing after a kill at system call " << at;
                ASSERT_TRUE(now == old || now == written) << "partial after a kill at call " << at;
            } else {
                ASSERT_TRUE(!there || now == written) << "partial after a kill at call " << at;
            }
            if (c.linked) {
                ASSERT_TRUE(fs::is_symlink(dir.path() / "ZOLT.CFG"));
            }
        }
    }
}
}  // namespace
