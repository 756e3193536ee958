#include "platform/posix/standin.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/programs.h"

#include <strings.h>

namespace zolt {

bool engineCommand(const PortGame& game, PortStart start, const std::string& gameDirectory,
                   const std::string& responseTail, std::string& program,
                   std::vector<std::string>& arguments) {
    const Engine* facts = game.engineFacts;
    arguments.clear();
    if (start == PortStart::setup) {
        program = game.setup;
        return !program.empty();
    }
    if ((start == PortStart::join || start == PortStart::host) && (facts == nullptr || !facts->udpNetgame))
        return false;
    program = game.engine;
    arguments = {"-iwad", game.iwad};
    if (facts != nullptr) {
        std::string saves = gameDirectory;
        std::string saveName = game.facts->saveName;
        size_t folderEnd = saveName.rfind('\\');
        if (folderEnd != std::string::npos) saves += "/" + saveName.substr(0, folderEnd);
        arguments.insert(arguments.end(), {facts->saveFlag, saves});
    }
    if (start == PortStart::join) arguments.push_back("-autojoin");
    if (start == PortStart::host) arguments.push_back("-privateserver");
    if (!responseTail.empty()) arguments.push_back(responseTail);
    return true;
}

namespace {
// The exit code with which the chocolate engines' -autojoin says that no
// server answered on the LAN.
constexpr int noServerFound = 255;
constexpr const char* noServerWords = "No server found";

struct NormalEnd {
    const char* begins;
    const char* ends;
};

// What the chocolate engines say where a demo's end ends the game.
constexpr NormalEnd normalEnds[] = {
    {"Demo ", " recorded"},
    {"timed ", ""},
};

// The chocolate engines' server, ending with the game, says so last.
constexpr const char* exitNotices[] = {"SV: Shutting down server"};

bool beginsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool named(const std::string& dosName, const char* name) {
    return strcasecmp(dosName.c_str(), name) == 0;
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < output.size()) {
        size_t end = output.find('\n', at);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(at, end - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

bool isNormalEnd(const std::string& line) {
    for (const NormalEnd& end : normalEnds)
        if (beginsWith(line, end.begins) && endsWith(line, end.ends)) return true;
    return false;
}

bool isExitNotice(const std::string& line) {
    for (const char* notice : exitNotices)
        if (beginsWith(line, notice)) return true;
    return false;
}

int runEngine(const PortGame& game, PortStart start, const std::string& tail,
              const std::string& gameDirectory, const EngineRunner& run, int& exitCode,
              std::string& errorOutput) {
    std::string program;
    std::vector<std::string> arguments;
    if (!engineCommand(game, start, gameDirectory, tail, program, arguments))
        return start == PortStart::setup ? dosFileNotFound : engineNoNetworkGame;
    return run(program, arguments, exitCode, errorOutput);
}
}  // namespace

std::string lastWords(const std::string& errorOutput) {
    std::vector<std::string> lines = linesOf(errorOutput);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!isExitNotice(*line)) return *line;
    return "";
}

bool engineFailed(int exitCode, const std::string& errorOutput) {
    if (exitCode == 0) return false;
    for (const std::string& line : linesOf(errorOutput))
        if (isNormalEnd(line)) return false;
    return true;
}

bool runStandIn(const std::string& dosName, const std::string& tail,
                const std::string& gameDirectory, const EngineRunner& run, int& error) {
    const PortGame& game = currentPortGame();
    // What an earlier search found stands in only while its game plays.
    if (!hostGamePlays || game.facts == nullptr || game.engine.empty()) return false;
    int exitCode = 0;
    std::string errorOutput;
    if (named(dosName, game.facts->exe)) {
        error = runEngine(game, PortStart::single, tail, gameDirectory, run, exitCode, errorOutput);
    } else if (named(dosName, "IPXSETUP.EXE")) {
        error = runEngine(game, PortStart::join, tail, gameDirectory, run, exitCode, errorOutput);
        bool noServer = exitCode == noServerFound &&
                        (errorOutput.empty() || errorOutput.find(noServerWords) != std::string::npos);
        if (error == dosOk && noServer)
            error = runEngine(game, PortStart::host, tail, gameDirectory, run, exitCode, errorOutput);
    } else if (named(dosName, "SERSETUP.EXE")) {
        error = engineNoSerialGame;
    } else if (named(dosName, "SETUP.EXE")) {
        error = runEngine(game, PortStart::setup, "", gameDirectory, run, exitCode, errorOutput);
    } else {
        return false;
    }
    if (error == dosOk && engineFailed(exitCode, errorOutput)) error = programFailed;
    return true;
}

}  // namespace zolt
