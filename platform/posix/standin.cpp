#include "platform/posix/standin.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/keyboard.h"
#include "platform/programs.h"
#include "platform/screen.h"
#include "platform/sound.h"

#include <cstdio>
#include <strings.h>

namespace zolt {

namespace {
bool sameWord(const std::string& word, const char* parameter) {
    return strcasecmp(word.c_str(), parameter) == 0;
}

// The words of the response file, split at blanks and line ends as the
// engines split one; a word in double quotes (a path with a blank) is one,
// without its quotes.
std::vector<std::string> responseWords(const std::string& path) {
    std::vector<std::string> words;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) return words;
    std::string word;
    bool quoted = false, started = false;
    for (int c; (c = fgetc(file)) != EOF;) {
        bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (blank && !quoted) {
            if (started) words.push_back(word);
            word.clear();
            started = false;
        } else {
            word += static_cast<char>(c);
            started = true;
        }
    }
    if (started) words.push_back(word);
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

// The folder of the game's own save name (HEXEN's HEXNDATA), where the
// engine names its saves as the DOS game does; else the game directory.
std::string saveDirectory(const PortGame& game, const std::string& gameDirectory) {
    std::string saveName = game.facts->saveName;
    size_t folderEnd = saveName.rfind('\\');
    if (game.engineFacts->saves != SaveNames::dos || folderEnd == std::string::npos) return gameDirectory;
    return gameDirectory + "/" + saveName.substr(0, folderEnd);
}
}  // namespace

bool engineCommand(const PortGame& game, PortStart start, const std::vector<std::string>& network,
                   const std::string& gameDirectory, const std::string& responseTail,
                   std::string& program, std::vector<std::string>& arguments) {
    const Engine* facts = game.engineFacts;
    arguments.clear();
    if (start == PortStart::setup) {
        program = game.setup;
        if (facts != nullptr && facts->setupGame != nullptr) arguments = {"-game", facts->setupGame};
        return !program.empty();
    }
    if (start == PortStart::network && (facts == nullptr || !facts->udpNetgame)) return false;
    program = game.engine;
    ResponseForm form = facts != nullptr ? facts->form : ResponseForm::fileLast;
    bool file = !responseTail.empty() && responseTail[0] == '@';
    if (file && form == ResponseForm::fileFirst) arguments.push_back(responseTail);
    arguments.insert(arguments.end(), {"-iwad", game.iwad});
    if (facts != nullptr)
        arguments.insert(arguments.end(), {facts->saveFlag, saveDirectory(game, gameDirectory)});
    arguments.insert(arguments.end(), network.begin(), network.end());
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
// What the engines say where the network fails them, in ZOLT's words: their
// own lines are cut on the screen and mean little to a player.
struct EngineWords {
    const char* contains;
    const char* words;
};
constexpr EngineWords networkTroubles[] = {
    {"Error transmitting packet", "the network has no route to the other machines"},
};

// A line matches when it has both the beginning and the end. An empty `ends` fits every line, so
// "timed " is matched by its beginning alone.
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
    // The size is checked first because the subtraction is unsigned and would wrap for a shorter
    // text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool named(const std::string& dosName, const char* name) {
    return strcasecmp(dosName.c_str(), name) == 0;
}

// Trailing carriage returns and blanks are cut, and lines left empty are dropped, so the last
// element is the last line with words in it.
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

std::string failure;

// A network problem is named in its own words, not by the DOS driver's name.
int refuse(const std::string& words) {
    failure = words;
    return networkFailed;
}

int runEngine(const PortGame& game, PortStart start, const std::vector<std::string>& network,
              const std::string& tail, const std::string& gameDirectory, const EngineRunner& run) {
    std::string program;
    std::vector<std::string> arguments;
    if (!engineCommand(game, start, network, gameDirectory, tail, program, arguments))
        return start == PortStart::setup ? engineNoSetup : engineNoNetworkGame;
    int exitCode = 0;
    std::string errorOutput;
    int error = run(program, arguments, exitCode, errorOutput);
    if (error != dosOk || !engineFailed(exitCode, errorOutput)) return error;
    if (start != PortStart::network) return programFailed;
    for (const EngineWords& trouble : networkTroubles)
        if (errorOutput.find(trouble.contains) != std::string::npos) return refuse(trouble.words);
    return refuse(failure);
}

int portOf(const TextBase& text) {
    int port = 0;
    for (int i = 0; i < text.length(); ++i)
        if (text[i] >= '0' && text[i] <= '9') port = port * 10 + (text[i] - '0');
    return port;
}

std::vector<std::string> serving(int players, int port) {
    std::vector<std::string> flags{"-privateserver", "-nodes", std::to_string(players)};
    if (port != 0) flags.insert(flags.end(), {"-port", std::to_string(port)});
    return flags;
}

std::string callNumber() { return std::string(networkCall.number.data(), networkCall.number.length()); }

// The call number holds the other machine's address: Call joins the game it
// serves there, Wait for call serves one for two on the port it names (else
// the engine's own), and Already connected lets the two ZOLTs agree.
int modemGame(const PortGame& game, const std::string& tail, const std::string& gameDirectory,
              const StandInWorld& world) {
    if (game.engineFacts == nullptr || !game.engineFacts->udpNetgame) return engineNoNetworkGame;
    NetAddress peer;
    std::string problem = addressProblem(callNumber(), peer);
    bool waits = networkCall.connect == "ANSWER";
    if (waits && callNumber().empty()) problem.clear();
    if (!problem.empty()) return refuse(problem);
    std::vector<std::string> flags;
    if (waits) {
        flags = serving(2, peer.port);
    } else if (networkCall.connect == "DIAL") {
        flags = {"-connect", addressText(peer)};
    } else {
        int ownPort = peer.port != 0 ? peer.port : engineDefaultPort;
        Side side = world.agree(peer, ownPort, screenWaiting(), problem);
        endWaiting();
        if (side == Side::left) return dosOk;
        if (side == Side::failed) return refuse(problem);
        if (side == Side::serve) flags = serving(2, peer.port);
        else flags = {"-connect", addressText(peer)};
    }
    return runEngine(game, PortStart::network, flags, tail, gameDirectory, world.run);
}

// One of those that look together serves, the others join it; a game
// served already is joined.
int lanGame(const PortGame& game, const std::string& tail, const std::string& gameDirectory,
            const StandInWorld& world) {
    if (game.engineFacts == nullptr || !game.engineFacts->udpNetgame) return engineNoNetworkGame;
    int port = portOf(networkCall.port);
    LanLook look = world.lookOnLan(port != 0 ? port : engineDefaultPort, screenWaiting());
    endWaiting();
    if (look.side == Side::left) return dosOk;
    if (look.side == Side::failed) return refuse(look.problem);
    if (look.side == Side::call)
        return runEngine(game, PortStart::network, {"-connect", look.server}, tail, gameDirectory,
                         world.run);
    return world.whileServing(port != 0 ? port : engineDefaultPort, [&] {
        return runEngine(game, PortStart::network, {"-privateserver"}, tail, gameDirectory,
                         world.run);
    });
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
    // Every line is searched, not just the last, because the server's notice may follow the one
    // that marks a normal end.
    for (const std::string& line : linesOf(errorOutput))
        if (isNormalEnd(line)) return false;
    return true;
}

bool runStandIn(const std::string& dosName, const std::string& tail,
                const std::string& gameDirectory, const StandInWorld& world, int& error) {
    const PortGame& game = currentPortGame();
    // What an earlier search found stands in only while its game plays.
    if (!hostGamePlays || game.facts == nullptr || game.engine.empty()) return false;
    if (named(dosName, game.facts->exe))
        error = runEngine(game, PortStart::single, {}, tail, gameDirectory, world.run);
    else if (named(dosName, "IPXSETUP.EXE"))
        error = lanGame(game, tail, gameDirectory, world);
    else if (named(dosName, "SERSETUP.EXE"))
        error = networkCall.device == "Modem" ? modemGame(game, tail, gameDirectory, world)
                                              : engineNoSerialGame;
    else if (named(dosName, "SETUP.EXE"))
        error = runEngine(game, PortStart::setup, {}, "", gameDirectory, world.run);
    else
        return false;
    return true;
}

// Esc leaves; other keys are dropped.
Waiting screenWaiting() {
    Waiting waiting;
    waiting.show = [](const std::string& line) {
        Text<79> shown(line.c_str());
        while (shown.length() < 79) shown.append(' ');
        writeAt(1, 1, shown);
    };
    // A short pause first, not a bare look at the keyboard: the terminal
    // takes a run of looks that find nothing as an idle loop and sleeps
    // until input comes.
    waiting.left = [] {
        pause(20);
        while (keyAvailable())
            if (readKey() == keyEscape) return true;
        return false;
    };
    return waiting;
}

// The waiting line goes again, and a message after it starts where the
// screen does.
void endWaiting() {
    Text<79> blank;
    while (blank.length() < 79) blank.append(' ');
    writeAt(1, 1, blank);
    gotoXY(1, 1);
}

std::string& failureText() { return failure; }

void failureWords(TextBase& words) { words.assign(failure.data(), static_cast<int>(failure.size())); }

}  // namespace zolt
