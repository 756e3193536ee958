// The game of the host's own as the status screen names it.
#include "platform/posix/hostgame.h"
#include "platform/posix/dosnames.h"

#include <cctype>
#include <sys/stat.h>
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

bool hostSaves(HostSaves& saves) {
    const PortGame& game = currentPortGame();
    if (!hostGamePlays || game.engineFacts == nullptr) return false;
    switch (game.engineFacts->saves) {
    case SaveNames::dos: return false;
    case SaveNames::woof:
        saves.before = "woofsav";
        saves.layout = SaveLayout::levelAt43;
        break;
    case SaveNames::dsda: {
        // Under a folder named for the IWAD, its name without ".wad".
        std::string iwad = game.iwad.substr(game.iwad.find_last_of('/') + 1);
        std::string folder = iwad.substr(0, iwad.rfind('.'));
        for (char& c : folder) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        assign(saves.before, cp437FromUtf8("dsda_doom_data\\" + folder + "\\dsda-doom-savegame"));
        saves.layout = SaveLayout::levelAfterWadList;
        break;
    }
    }
    saves.after = ".dsg";
    return true;
}

bool hostEngineName(TextBase& name) {
    const PortGame& game = currentPortGame();
    if (!hostGamePlays || game.engine.empty()) return false;
    assign(name, cp437FromUtf8(engineName(game)));
    return true;
}

bool chooseNextHostEngine() { return hostGamePlays && chooseNextEngine(currentPortGame()); }

// The same file, whatever links lead to it.
bool isHostIwad(const TextBase& directory, const TextBase& name) {
    const PortGame& game = currentPortGame();
    if (!hostGamePlays || game.iwad.empty()) return false;
    std::string dos(directory.data(), directory.length());
    if (!dos.empty() && dos.back() != '\\' && dos.back() != '/') dos += '\\';
    dos.append(name.data(), name.length());
    struct stat file, iwad;
    return stat(hostPath(dos).c_str(), &file) == 0 && stat(game.iwad.c_str(), &iwad) == 0 &&
           file.st_dev == iwad.st_dev && file.st_ino == iwad.st_ino;
}

std::string workingDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
}

}  // namespace zolt
