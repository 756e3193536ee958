#include "platform/posix/standin.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/programs.h"

#include <cstdio>
#include <strings.h>

namespace zolt {

namespace {
bool sameWord(const std::string& word, const char* parameter) {
    return strcasecmp(word.c_str(), parameter) == 0;
}

// The words of the response file, split at blanks and line ends as the
// engines split one.
std::vector<std::string> responseWords(const std::string& path) {
    std::vector<std::string> words;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) return words;
    std::string word;
    for (int c; (c = fgetc(file)) != EOF;) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    fclose(file);
    return words;
}

struct Parameter {
    const char* name;
    int values;  // the words that belong to it
};

// The parameters an engine may refuse, with their values.
constexpr Parameter refusable[] = {{"-MAXDEMO", 1}, {"-LOADGAME", 1}, {"-COOPERATIVE", 0}};

// How many words from `at` a parameter the engine refuses takes up, its
// values with it (an empty value leaves the next parameter alone); 0 for
// one it takes.
size_t refusedWords(const Engine& engine, const std::vector<std::string>& words, size_t at) {
    for (const char* refused : engine.refused) {
        if (refused == nullptr || !sameWord(words[at], refused)) continue;
        size_t end = at + 1;
        for (const Parameter& parameter : refusable)
            if (sameWord(words[at], parameter.name))
                for (int n = 0; n < parameter.values && end < words.size() && words[end][0] != '-'; ++n)
                    ++end;
        return end - at;
    }
    return 0;
}

// The response file's parameters as the engine is given them on its command
// line: those it refuses left out, a compatibility level added to a
// recording where it records only with one.
std::vector<std::string> commandLineParameters(const PortGame& game, const std::string& path) {
    const Engine& facts = *game.engineFacts;
    std::vector<std::string> words = responseWords(path);
    std::vector<std::string> parameters;
    bool records = false;
    for (size_t i = 0; i < words.size();) {
        if (size_t skipped = refusedWords(facts, words, i)) {
            i += skipped;
            continue;
        }
        records = records || sameWord(words[i], "-RECORD");
        parameters.push_back(words[i++]);
    }
    if (records && facts.recordsWithComplevel && game.complevel != nullptr)
        parameters.insert(parameters.end(), {"-complevel", game.complevel});
    return parameters;
}

std::string saveDirectory(const PortGame& game, const std::string& gameDirectory) {
    const char* folder = game.facts->saveFolder;
    if (game.engineFacts->saves != SaveNames::dos || *folder == '\0') return gameDirectory;
    return gameDirectory + "/" + folder;
}
}  // namespace

bool engineCommand(const PortGame& game, PortStart start, const std::string& gameDirectory,
                   const std::string& responseTail, std::string& program,
                   std::vector<std::string>& arguments) {
    const Engine* facts = game.engineFacts;
    arguments.clear();
    if (start == PortStart::setup) {
        program = game.setup;
        if (facts != nullptr && facts->setupGame != nullptr) arguments = {"-game", facts->setupGame};
        return !program.empty();
    }
    if ((start == PortStart::join || start == PortStart::host) && (facts == nullptr || !facts->udpNetgame))
        return false;
    program = game.engine;
    ResponseForm form = facts != nullptr ? facts->form : ResponseForm::fileLast;
    bool file = !responseTail.empty() && responseTail[0] == '@';
    if (file && form == ResponseForm::fileFirst) arguments.push_back(responseTail);
    arguments.insert(arguments.end(), {"-iwad", game.iwad});
    if (facts != nullptr)
        arguments.insert(arguments.end(), {facts->saveFlag, saveDirectory(game, gameDirectory)});
    if (start == PortStart::join) arguments.push_back("-autojoin");
    if (start == PortStart::host) arguments.push_back("-privateserver");
    if (file && form == ResponseForm::commandLine) {
        std::vector<std::string> parameters =
            commandLineParameters(game, gameDirectory + "/" + responseTail.substr(1));
        arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    } else if (!responseTail.empty() && form != ResponseForm::fileFirst) {
        arguments.push_back(responseTail);
    }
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
        return start == PortStart::setup ? engineNoSetup : engineNoNetworkGame;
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
