// The game of the host's own as the status screen names it.
#include "platform/posix/hostgame.h"
#include "platform/posix/dosnames.h"

#include <unistd.h>

namespace zolt {

namespace {
void assign(TextBase& text, const std::string& bytes) {
    text.assign(bytes.data(), static_cast<int>(bytes.size()));
}

// The IWAD's path with the engine's name; a path too long keeps its end.
std::string shownName(const PortGame& game, int room) {
    std::string engine = " with " + engineName(game);
    std::string iwad = cp437FromUtf8(game.iwad);
    int left = room - static_cast<int>(engine.size());
    if (static_cast<int>(iwad.size()) > left && left > 3) iwad = "..." + iwad.substr(iwad.size() - (left - 3));
    return iwad + engine;
}

// The first line breaks at the last blank that fits it.
void splitProblem(const std::string& problem, HostGame& host) {
    std::string words = cp437FromUtf8(problem) + "!";
    size_t room = host.problem.capacity();
    size_t cut = words.size() <= room ? words.size() : words.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    assign(host.problem, words.substr(0, cut));
    assign(host.problemMore, cut < words.size() ? words.substr(cut + 1) : "");
}
}  // namespace

bool describePortGame(bool found, const PortGame& game, HostGame& host) {
    host.shown.clear();
    host.problem.clear();
    host.problemMore.clear();
    host.playable = found && game.problem.empty();
    if (!found && game.problem.empty()) return false;
    host.game = game.facts;
    if (host.playable) assign(host.shown, shownName(game, host.shown.capacity()));
    else splitProblem(game.problem, host);
    return true;
}

bool findHostGameFrom(PortPlaces places, HostGame& host) {
    places.gameDirectory = workingDirectory();
    PortGame& game = currentPortGame();
    bool found = findPortGame(places, game);
    return describePortGame(found, game, host);
}

std::string workingDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
}

}  // namespace zolt
