// A kill -9 at any moment leaves the settings file and the phonebook whole:
// the old one or the new one, never a part of either, never none. The program
// runs in a child process that stops at each of its system calls in turn,
// and one run is killed at each of them.
#include "platform/sim/scenario.h"
#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zolt;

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

void runScript(const char* script) {
    std::ostringstream events;
    runScenario(script, events);
}

// The old file, and the script after which the program has written it anew.
struct Rewrite {
    const char* what;
    const char* name;
    std::string old;
    const char* script;
    bool existed;
    bool linked;  // the name is a link into a subdirectory
};

TEST(KillAtAnyMoment, LeavesTheOldFileOrTheNewOneWhole) {
    const std::string oldSettings = configFile({{"skill", "4"}, {"miscPage", "2"}});
    std::string oldBook;
    for (int entry = 0; entry < 80; ++entry) oldBook += "Anna\r\n555\r\n\r\n";
    // The phonebook is opened, an entry edited, and the screen left.
    const char* phonebook = "click left 60 24\nclick right 40 7\ntype x\nkey Enter\nkey Enter\n"
                            "click left 40 20\n";
    const Rewrite cases[] = {
        {"a settings file there before", "ZOLT.CFG", oldSettings, "key Esc\n", true, false},
        {"no settings file before", "ZOLT.CFG", oldSettings, "key Esc\n", false, false},
        {"a linked settings file", "ZOLT.CFG", oldSettings, "key Esc\n", true, true},
        {"a phonebook there before", "ZOLT.NUM", oldBook, phonebook, true, false},
        {"a linked phonebook", "ZOLT.NUM", oldBook, phonebook, true, true},
    };
    for (const Rewrite& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir({"DOOM2.EXE"});
        fs::path file = dir.path() / c.name;
        if (c.linked) {
            fs::create_directory(dir.path() / "kept");
            fs::create_symlink(std::string("kept/") + c.name, file);
            file = dir.path() / "kept" / c.name;
        }
        auto reset = [&] {
            for (const char* name : {"ZOLT.CFG", "ZOLT.NUM"})
                if (!c.linked || name != std::string(c.name)) fs::remove(dir.path() / name);
            // What a killed run left under a name of its own.
            for (const std::string& name : temporaryFilesIn(dir.path())) fs::remove(dir.path() / name);
            fs::remove(file);
            if (c.existed) std::ofstream(file, std::ios::binary) << c.old;
        };
        auto run = [&] { runScript(c.script); };
        reset();
        int calls = traced(run, 0);
        if (calls < 0) GTEST_SKIP() << "this machine does not allow tracing a child";
        const std::string written = readFileBytes(file);
        ASSERT_NE(written, c.old) << "the run writes the file anew";
        ASSERT_FALSE(written.empty());

        for (int at = 1; at <= calls; ++at) {
            reset();
            traced(run, at);
            bool there = fs::exists(file);
            std::string now = there ? readFileBytes(file) : "";
            if (c.existed) {
                ASSERT_TRUE(there) << "missing after a kill at system call " << at;
                ASSERT_TRUE(now == c.old || now == written) << "partial after a kill at call " << at;
            } else {
                ASSERT_TRUE(!there || now == written) << "partial after a kill at call " << at;
            }
            if (c.linked) {
                ASSERT_TRUE(fs::is_symlink(dir.path() / c.name));
            }
        }
    }
}
}  // namespace
