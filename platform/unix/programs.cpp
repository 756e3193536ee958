// Running programs from a Unix terminal. A program named by its DOS name is
// looked for in the current directory, case-insensitively, and run directly
// with its tail split into words. There is no DOS command interpreter: its
// tails are carried out here, and COMSPEC is not consulted.
#include "platform/programs.h"
#include "platform/files.h"
#include "platform/startfailure.h"
#include "platform/posix/dosnames.h"
#include "platform/screen.h"
#include "platform/unix/child.h"
#include "platform/unix/commands.h"
#include "platform/unix/dosbox.h"
#include "platform/unix/dosboxnet.h"
#include "platform/posix/rendezvous.h"
#include "platform/unix/hostgame.h"
#include "platform/unix/terminal.h"

#include <cstdlib>
#include <glob.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {
constexpr int programLimit = 79;
constexpr int tailLimit = 126;

std::string cut(const TextBase& text, int limit) {
    return std::string(text.data(), text.length() < limit ? text.length() : limit);
}

// The DOS name's file in the current directory, as a path to execute.
int findProgram(const std::string& dosName, std::string& path) {
    path = hostPath(dosName);
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return dosFileNotFound;
    if (access(path.c_str(), X_OK) != 0) return dosAccessDenied;
    if (path.find('/') == std::string::npos) path = "./" + path;
    return dosOk;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// DOSBox's own configuration file is named after its version
// ("dosbox-0.74-3.conf" on Debian); where several versions have left one, the
// newest is the one in use.
std::string ownDosboxConfiguration() {
    std::string pattern = variable("HOME") + "/.dosbox/dosbox-*.conf";
    glob_t found;
    std::string newest;
    struct timespec newestTime {};
    if (glob(pattern.c_str(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i) {
            struct stat info;
            const char* path = found.gl_pathv[i];
            if (stat(path, &info) != 0 || !S_ISREG(info.st_mode) || access(path, R_OK) != 0) continue;
            bool newer = info.st_mtim.tv_sec > newestTime.tv_sec ||
                         (info.st_mtim.tv_sec == newestTime.tv_sec && info.st_mtim.tv_nsec > newestTime.tv_nsec);
            if (newest.empty() || newer) {
                newest = path;
                newestTime = info.st_mtim;
            }
        }
    }
    globfree(&found);
    return newest;
}

// DOSBox reads the user's own configuration only where it is given no other:
// it is given first, then ZOLT's network settings.
std::string networkConfiguration(const DosboxNetwork& network, std::vector<std::string>& arguments) {
    if (network.settings.empty()) return "";
    std::string directory = variable("TMPDIR");
    std::string path = (directory.empty() ? "/tmp" : directory) + "/zolt-dosbox-XXXXXX";
    int descriptor = mkstemp(path.data());
    if (descriptor < 0) return "";
    std::string text;
    for (const std::string& line : network.settings) text += line + "\n";
    bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    if (!written) {
        unlink(path.c_str());
        return "";
    }
    std::vector<std::string> configurations;
    std::string own = ownDosboxConfiguration();
    if (!own.empty()) configurations = {"-conf", own};
    configurations.insert(configurations.end(), {"-conf", path});
    arguments.insert(arguments.begin(), configurations.begin(), configurations.end());
    return path;
}

// DOSBox on the current directory; 11 (invalid format) when DOSBox is not
// there or cannot carry the command, dosboxRanNothing when the program did
// not run in it. A network driver gets DOSBox's network. DOSBox itself keeps
// the last screen of a program that ended with an exit code other than 0.
int runInDosbox(const std::string& dosName, const std::string& tail) {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr || !programFound("dosbox")) return dosInvalidFormat;
    DosboxNetwork network;
    bool left = false;
    int refused = dosboxNetwork(dosName, network, left);
    if (refused != dosOk || left) return refused;
    std::optional<MountLink> link;
    std::string mounted = buffer;
    if (!mountTakesPath(mounted)) mounted = link.emplace(mounted).path();
    DosboxRun run(dosName, tail);
    ChildStart start;
    start.program = "dosbox";
    start.searchPath = true;
    if (mounted.empty() || run.path().empty() ||
        !dosboxArguments(mounted, run.path(), dosName, tail, start.arguments, network.commands))
        return dosInvalidFormat;
    std::string configuration = networkConfiguration(network, start.arguments);
    if (!network.settings.empty() && configuration.empty()) return dosNotEnoughMemory;
    // The others connect once its tunnel server is up: they would not try again.
    std::optional<LanServing> told;
    if (network.servesLan) told.emplace(dosboxLookPort, [] { return udpPortBound(dosboxIpxPort); });
    int error = runChild(start);
    told.reset();
    if (!configuration.empty()) unlink(configuration.c_str());
    // DOSBox ended by the signal that ends ZOLT says nothing of the program.
    if (error != dosOk || endRequestSignal() != 0) return error;
    return run.exitCode() < 0 ? dosboxRanNothing : dosOk;
}

// A DOS program runs in DOSBox, executable bit or not. The exit code of a
// Unix program goes to exitCode where given.
int runFromDirectory(const std::string& dosName, const std::string& tail, int* exitCode = nullptr) {
    ChildStart start;
    int error = findProgram(dosName, start.program);
    int standInError = dosOk;
    if (error == dosFileNotFound && runHostStandIn(dosName, tail, standInError)) return standInError;
    if (error == dosFileNotFound) return error;
    if (isDosProgram(hostPath(dosName))) return runInDosbox(dosName, tail);
    if (error != dosOk) return error;
    start.arguments = tailWords(tail);
    return runChild(start, exitCode);
}

int exitCode = 0;

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// VISUAL, then EDITOR, then the first of the usual editors that is there.
// A variable may hold arguments after the editor's name.
bool chooseEditor(ChildStart& start) {
    for (const std::string& choice : {variable("VISUAL"), variable("EDITOR"),
                                      std::string("sensible-editor"), std::string("editor"),
                                      std::string("nano"), std::string("vi")}) {
        std::vector<std::string> words = tailWords(choice);
        if (words.empty() || !programFound(words[0])) continue;
        start.program = words[0];
        start.searchPath = true;
        start.arguments.assign(words.begin() + 1, words.end());
        return true;
    }
    return false;
}

int edit(const std::string& dosName) {
    ChildStart start;
    if (!chooseEditor(start)) return dosFileNotFound;
    start.arguments.push_back(hostPath(dosName));
    return runChild(start);
}

// bash reads its system and user start files, which set PS1, after the
// environment: it is given one of its own that reads them, then sets the
// prompt and lets the EXIT of the hint work as well. A POSIX sh takes PS1
// from the environment.
int interactiveShell(const std::string& dosPrompt) {
    ChildStart start;
    start.program = variable("SHELL");
    if (start.program.empty()) start.program = "/bin/sh";
    if (!dosPrompt.empty() && promptByPs1(start.program)) {
        std::string prompt = shellPrompt(dosPrompt);
        start.environment.emplace_back("PS1", prompt);
        if (start.program.substr(start.program.find_last_of('/') + 1) == "bash") {
            start.input = "[ -r /etc/bash.bashrc ] && . /etc/bash.bashrc\n"
                          "[ -r ~/.bashrc ] && . ~/.bashrc\n"
                          "PS1='" + prompt + "'\n"
                          "alias EXIT=exit\n";
            start.arguments = {"--rcfile", "/dev/fd/" + std::to_string(childInputDescriptor)};
        }
    }
    return runChild(start);
}
}  // namespace

int runProgram(const TextBase& program, const TextBase& tail) {
    exitCode = 0;
    int error = runFromDirectory(cut(program, programLimit), cut(tail, tailLimit), &exitCode);
    if (error != dosOk) exitCode = 0;
    return error;
}

int programExitCode() { return exitCode; }

// The commands are carried out here, and their failures named here.
bool interpreterFinds(const TextBase&) { return true; }

int runCommandInterpreter(const TextBase& tail) {
    InterpretedCommand command = interpretTail(cut(tail, tailLimit));
    switch (command.kind) {
    case InterpretedCommand::nothing: return dosOk;
    case InterpretedCommand::remove: fileDelete(command.name.c_str()); return dosOk;
    case InterpretedCommand::edit: {
        // No editor at all: said as the interpreter would say it of EDIT.
        int error = edit(command.name);
        if (error != dosOk) reportStartFailure(Text<4>("EDIT"), error);
        return dosOk;
    }
    case InterpretedCommand::run: {
        // Where the interpreter would say that the command's program is not
        // there, or did not start, ZOLT says so.
        // The words stand at the top of the blank screen, as after a start.
        int error = runFromDirectory(command.name, joined(command.words));
        if (error != dosOk) {
            gotoXY(1, 1);
            reportStartFailure(Text<79>(command.name.c_str()), error);
        }
        return dosOk;
    }
    case InterpretedCommand::shell: return interactiveShell(command.prompt);
    }
    return dosOk;
}

// A Unix process takes over no interrupt vectors.
void handBackVectors() {}
void takeOverVectors() {}

}  // namespace zolt
