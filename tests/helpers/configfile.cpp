#include "tests/helpers/configfile.h"

#include <array>
#include <stdexcept>

namespace {
struct Line {
    const char* key;
    const char* label;
};

constexpr std::array<Line, 49> dataLines = {{
    {"networkDevice", "Networking Device  = "}, {"players", "Number of players  = "},
    {"episode", "Episode            = "},       {"mission", "Mission            = "},
    {"mapNumber", "Doom 2 / Hexen Map = "},     {"hexenClass", "Hexen class        = "},
    {"skill", "Skill              = "},         {"gameType", "Game type          = "},
    {"comPort", "COM port           = "},       {"modemConnect", "Modem connect      = "},
    {"callWaitingSeq", "Call Waiting Seq.  = "}, {"callNumber", "Call number        = "},
    {"dialMethod", "Dial Method        = "},    {"ipxPort", "IPX port number    = "},
    {"noMonsters", "No monsters        = "},    {"respawn", "Respawn            = "},
    {"loadGame", "Load a savegame    = "},      {"savegameNumber", "Savegame number    = "},
    {"turbo", "Turbo              = "},         {"turboValue", "Turbo Value        = "},
    {"timer", "Timer              = "},         {"timerValue", "Timer value        = "},
    {"fast", "Fast               = "},          {"pwadsEnabled", "PWADs enabled      = "},
    {"pwad1", "PWAD  1            = "},         {"pwad2", "PWAD  2            = "},
    {"pwad3", "PWAD  3            = "},         {"pwad4", "PWAD  4            = "},
    {"pwad5", "PWAD  5            = "},         {"pwad6", "PWAD  6            = "},
    {"pwad7", "PWAD  7            = "},         {"pwad8", "PWAD  8            = "},
    {"pwad9", "PWAD  9            = "},         {"pwad10", "PWAD 10            = "},
    {"paramsEnabled", "Parameters enabled = "}, {"param1", "Parameter 1        = "},
    {"param2", "Parameter 2        = "},        {"param3", "Parameter 3        = "},
    {"param4", "Parameter 4        = "},        {"param5", "Parameter 5        = "},
    {"noMusic", "Music setting      = "},       {"noSfx", "SFX setting        = "},
    {"noMouse", "Mouse setting      = "},       {"noJoy", "Joystick setting   = "},
    {"recordFlag", "Record Demo        = "},    {"playFlag", "Play Demo          = "},
    {"maxDemoFlag", "Maximal Demosize   = "},   {"vfxFlag", "VFX-1 settings     = "},
    {"miscPage", "Misc Options Page  = "},
}};
}  // namespace

std::string configFile(const ConfigValues& values) {
    std::array<std::string, dataLines.size()> filled;
    for (const auto& [key, value] : values) {
        size_t line = 0;
        while (line < dataLines.size() && key != dataLines[line].key) ++line;
        if (line == dataLines.size()) throw std::invalid_argument("no setting " + key);
        filled[line] = value;
    }
    // The reader skips the banner whatever it holds.
    std::string file;
    for (int line = 0; line < 6; ++line) file += "banner\r\n";
    for (size_t line = 0; line < dataLines.size(); ++line)
        file += dataLines[line].label + filled[line] + "\r\n";
    return file;
}
