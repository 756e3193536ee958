// Programs on the simulated machine: a program is there when its file is in
// the current directory, the command interpreter is the file COMSPEC names.
// Every run is printed with the response file as it stands at that moment;
// what the run then does is the script's choice.
#include "platform/programs.h"
#include "platform/commandsearch.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/posix/dosnames.h"
#include "platform/sim/hostgame.h"
#include "platform/sim/machine.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <strings.h>
#include <sys/stat.h>

namespace zolt {

namespace {
constexpr int programLimit = 79;
constexpr int tailLimit = 126;

std::string shown(const std::string& dos) {
    std::string utf8;
    for (char c : dos) {
        char glyph[3];
        utf8.append(glyph, cp437ToUtf8(static_cast<unsigned char>(c), glyph));
    }
    return utf8;
}

std::string cut(const TextBase& text, int limit) {
    return std::string(text.data(), text.length() < limit ? text.length() : limit);
}

bool isFile(const std::string& dosName) {
    struct stat info;
    return stat(hostPath(dosName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> words(const std::string& tail) {
    std::istringstream stream(tail);
    std::vector<std::string> found;
    for (std::string word; stream >> word;) found.push_back(word);
    return found;
}

}  // namespace

// "| " and each line of the response file the "@" word names, else of
// ZOLTCMD.TMP; a bare "|" for an empty line.
void printResponseFile(const std::vector<std::string>& words) {
    std::string name = "ZOLTCMD.TMP";
    for (const std::string& word : words)
        if (word.size() > 1 && word[0] == '@') name = word.substr(1);
    if (!isFile(name)) return;
    std::ifstream file(hostPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string content = bytes.str();
    for (size_t start = 0; start < content.size();) {
        size_t end = content.find("\r\n", start);
        std::string line = content.substr(start, end == std::string::npos ? end : end - start);
        machine().event(line.empty() ? "|" : "| " + shown(line));
        start = end == std::string::npos ? content.size() : end + 2;
    }
}

namespace {
int exitCode = 0;

const ProgramRun* behaviourOf(const std::string& program) {
    for (const ProgramRun& run : machine().setup().programs)
        if (strcasecmp(run.name.c_str(), program.c_str()) == 0) return &run;
    return nullptr;
}

// `work` is what the program does before it ends, in the directory it was
// started in.
int run(const std::string& program, const std::string& tail, void (*work)(const std::string&)) {
    int standInError = dosOk;
    if (!isFile(program) && runHostStandIn(program, tail, standInError)) return standInError;
    machine().event("run " + shown(program) + " " + shown(tail));
    printResponseFile(words(tail));
    if (!isFile(program)) return dosFileNotFound;
    machine().runOutsideProgram();
    const ProgramRun* behaviour = behaviourOf(program);
    if (behaviour != nullptr && behaviour->kind == ProgramRun::fails) return behaviour->code;
    if (work != nullptr) work(tail);
    if (behaviour != nullptr && behaviour->kind == ProgramRun::changesDirectory)
        changeDirectory(Text<255>(behaviour->directory.c_str()));
    return dosOk;
}

// The one command of the interpreter with an effect the program relies on.
void interpret(const std::string& tail) {
    constexpr char del[] = "/C DEL ";
    if (tail.size() > sizeof del - 1 && strncasecmp(tail.c_str(), del, sizeof del - 1) == 0)
        fileDelete(tail.substr(sizeof del - 1).c_str());
}
}  // namespace

// An engine that stands in for the program tells of its end as an error.
int runProgram(const TextBase& program, const TextBase& tail) {
    std::string name = cut(program, programLimit);
    bool there = isFile(name);
    int error = run(name, cut(tail, tailLimit), nullptr);
    const ProgramRun* behaviour = behaviourOf(name);
    bool exits = behaviour != nullptr && behaviour->kind == ProgramRun::exits;
    exitCode = there && error == dosOk && exits ? behaviour->code : 0;
    return error;
}

int programExitCode() { return exitCode; }

bool interpreterFinds(const TextBase& program) { return foundOnPath(program); }

int runCommandInterpreter(const TextBase& tail) {
    Text<255> interpreter;
    environmentValue("COMSPEC", interpreter);
    if (interpreter.isEmpty()) return dosFileNotFound;
    return run(cut(interpreter, programLimit), cut(tail, tailLimit), interpret);
}

void handBackVectors() {}
void takeOverVectors() {}

}  // namespace zolt
