#include "platform/posix/sourceports.h"
#include "platform/posix/listing.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {
constexpr const char* systemWadDirectories[] = {
    "/usr/share/games/doom", "/usr/local/share/games/doom", "/usr/share/doom"};
constexpr const char* systemEngineDirectory = "/usr/games";

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Empty parts are dropped: "/a::/b" gives "/a" and "/b", so an empty PATH entry does not stand for
// the current directory here.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    size_t at = 0;
    for (;;) {
        size_t end = list.find(':', at);
        // At the last part `end` is npos, which as a length takes the rest of the list.
        std::string part = list.substr(at, end == std::string::npos ? end : end - at);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) return parts;
        at = end + 1;
    }
}

bool isFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An IWAD the user may not read would win the search and fail the game.
bool isReadableFile(const std::string& path) {
    int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat info;
    bool regular = fstat(handle, &info) == 0 && S_ISREG(info.st_mode);
    close(handle);
    return regular;
}

// access with X_OK also succeeds on a directory that may be searched, so the file check is needed
// too.
bool isProgram(const std::string& path) { return isFile(path) && access(path.c_str(), X_OK) == 0; }

const GameRow* gameOfIwad(const std::string& name) {
    for (const HostGameRow& game : hostGameRows)
        for (const char* iwad : game.iwads)
            if (iwad != nullptr && strcasecmp(iwad, name.c_str()) == 0) return &game.game;
    return nullptr;
}

const HostGameRow& hostRowOf(const GameRow& game) {
    for (const HostGameRow& row : hostGameRows)
        if (&row.game == &game) return row;
    return hostGameRows[0];
}

// The first known IWAD of the directory, in the order of the table.
bool iwadIn(const std::string& directory, PortGame& game) {
    // The listing the start's other lookups in the directory use as well.
    std::shared_ptr<const Listing> listing = directoryListing(directory);
    if (listing == nullptr) return false;
    for (const HostGameRow& facts : hostGameRows)
        for (const char* iwad : facts.iwads)
            for (const ListedEntry& entry : listing->entries()) {
                const std::string& name = entry.name;
                if (iwad == nullptr || strcasecmp(iwad, name.c_str()) != 0) continue;
                std::string path = directory.empty() ? name : directory + "/" + name;
                if (!isReadableFile(path)) continue;
                game.facts = &facts.game;
                game.iwad = path;
                return true;
            }
    return false;
}

const Engine* engineFacts(const std::string& name) {
    for (const Engine* engine : engineRows)
        if (name == engine->name) return engine;
    return nullptr;
}

std::vector<std::string> engineDirectories(const PortPlaces& places) {
    std::vector<std::string> directories = split(places.variable("PATH"));
    if (places.systemDirectories) directories.push_back(places.systemRoot + systemEngineDirectory);
    return directories;
}

// A name with a "/" is a path; any other is looked for in the directories.
std::string installed(const PortPlaces& places, const std::string& name) {
    // A path is checked as it stands, and the directories are not tried when it fails.
    if (name.find('/') != std::string::npos) return isProgram(name) ? name : "";
    for (const std::string& directory : engineDirectories(places))
        if (isProgram(directory + "/" + name)) return directory + "/" + name;
    return "";
}

std::string engineList(const HostGameRow& facts) {
    std::string list;
    int count = 0;
    while (count < mostEngines && facts.engines[count] != nullptr) ++count;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += i == count - 1 ? " or " : ", ";
        list += facts.engines[i]->name;
    }
    return list;
}

// The places of the last search, where the engine is chosen again.
PortPlaces& searchedPlaces() {
    static PortPlaces places;
    return places;
}

bool inList(const HostGameRow& facts, const std::string& name) {
    for (const Engine* engine : facts.engines)
        if (engine != nullptr && name == engine->name) return true;
    return false;
}

void takeEngine(const PortPlaces& places, PortGame& game, const std::string& path,
                const std::string& name) {
    game.engine = path;
    game.engineFacts = engineFacts(name);
    game.setup.clear();
    if (!path.empty() && game.engineFacts != nullptr && game.engineFacts->setup != nullptr)
        game.setup = installed(places, game.engineFacts->setup);
}

// The engine named in the game directory's choice file, its one line.
std::string chosenInDirectory(const PortPlaces& places) {
    std::ifstream file(places.gameDirectory + "/" + engineChoiceFile, std::ios::binary);
    std::string name;
    std::getline(file, name);
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    return name;
}

// As ZOLT.CFG is written: a link under the name is replaced, never followed.
void keepChoice(const std::string& path, const std::string& name) {
    unlink(path.c_str());
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return;
    std::string line = name + "\r\n";
    ssize_t written = write(file, line.data(), line.size());
    (void)written;  // a choice not kept is made again at the next start
    close(file);
}

// Where the system's link for the game leads, when that is an engine of the list.
std::string alternativeEngine(const PortPlaces& places, const HostGameRow& facts) {
    if (!places.systemDirectories || facts.alternative == nullptr) return "";
    char target[PATH_MAX];
    std::string link = places.systemRoot + systemEngineDirectory + "/" + facts.alternative;
    if (realpath(link.c_str(), target) == nullptr || !isProgram(target)) return "";
    return inList(facts, baseName(target)) ? std::string(target) : "";
}

void chooseEngine(const PortPlaces& places, PortGame& game) {
    std::string chosen = places.variable("ZOLT_ENGINE");
    if (!chosen.empty()) {
        takeEngine(places, game, installed(places, chosen), baseName(chosen));
        if (game.engine.empty()) game.problem = "ZOLT_ENGINE names " + chosen + ", which is not installed";
        return;
    }
    const HostGameRow& facts = hostRowOf(*game.facts);
    std::string kept = chosenInDirectory(places);
    if (inList(facts, kept) && !installed(places, kept).empty())
        return takeEngine(places, game, installed(places, kept), kept);
    std::string alternative = alternativeEngine(places, facts);
    if (!alternative.empty()) return takeEngine(places, game, alternative, baseName(alternative));
    for (const Engine* engine : facts.engines) {
        if (engine == nullptr) break;
        std::string path = installed(places, engine->name);
        if (!path.empty()) return takeEngine(places, game, path, engine->name);
    }
    game.engineFacts = nullptr;
    game.problem = "No engine plays " + baseName(game.iwad) + ": install " + engineList(facts);
}

// The directories searched for IWADs, in order.
std::vector<std::string> iwadDirectories(const PortPlaces& places) {
    // The game directory comes first, so an IWAD there wins over those named by the environment or
    // installed with the system.
    std::vector<std::string> directories{places.gameDirectory};
    std::string wadDir = places.variable("DOOMWADDIR");
    if (!wadDir.empty()) directories.push_back(wadDir);
    for (const std::string& directory : split(places.variable("DOOMWADPATH")))
        directories.push_back(directory);
    if (places.systemDirectories)
        for (const char* directory : systemWadDirectories)
            directories.push_back(places.systemRoot + directory);
    return directories;
}
}  // namespace

bool findPortGame(const PortPlaces& places, PortGame& game) {
    game = PortGame{};
    std::string chosen = places.variable("ZOLT_IWAD");
    if (!chosen.empty()) {
        if (chosen[0] != '/') chosen = places.gameDirectory + "/" + chosen;
        game.facts = gameOfIwad(baseName(chosen));
        game.iwad = chosen;
        if (!isFile(chosen)) game.problem = "ZOLT_IWAD names " + chosen + ", which is not there";
        else if (game.facts == nullptr)
            game.problem = "ZOLT_IWAD names " + chosen + ", which is no IWAD ZOLT knows";
        if (!game.problem.empty()) {
            game.facts = nullptr;
            return false;
        }
    } else {
        bool found = false;
        for (const std::string& directory : iwadDirectories(places))
            if ((found = iwadIn(directory, game))) break;
        if (!found) return false;
    }
    for (const Complevel& level : complevels)
        if (strcasecmp(level.iwad, baseName(game.iwad).c_str()) == 0) game.complevel = level.level;
    searchedPlaces() = places;
    chooseEngine(places, game);
    return true;
}

std::vector<std::string> installedEngines(const PortGame& game) {
    std::vector<std::string> names;
    if (game.facts == nullptr) return names;
    for (const Engine* engine : hostRowOf(*game.facts).engines)
        if (engine != nullptr && !installed(searchedPlaces(), engine->name).empty())
            names.push_back(engine->name);
    return names;
}

bool chooseNextEngine(PortGame& game) {
    std::vector<std::string> names = installedEngines(game);
    if (names.empty() || (names.size() == 1 && names[0] == engineName(game))) return false;
    size_t next = 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == engineName(game)) next = (i + 1) % names.size();
    const PortPlaces& places = searchedPlaces();
    takeEngine(places, game, installed(places, names[next]), names[next]);
    keepChoice(places.gameDirectory + "/" + engineChoiceFile, names[next]);
    return true;
}

std::string engineName(const PortGame& game) { return baseName(game.engine); }

// The one instance is made at the first call and shared by reference, so what a caller writes into
// it is what runStandIn reads.
PortGame& currentPortGame() {
    static PortGame game;
    return game;
}

}  // namespace zolt
