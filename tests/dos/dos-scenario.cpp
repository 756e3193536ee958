// dos-scenario: the host's half of the scenario runs in DOSBox.
//   dos-scenario script SCRIPT DIR   writes DIR/ZOLTSCN.TXT (the input for
//                                    ZOLTSCN.EXE) and DIR/RUN.BAT, which runs
//                                    it as the script's machine set-up says
//   dos-scenario screen DUMP         prints a 4000-byte dump of the text
//                                    screen as zolt-sim's "show" does
#include "platform/cp437.h"
#include "platform/sim/script.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace zolt;

namespace {
int usage() {
    std::cerr << "usage: dos-scenario script SCRIPT DIR | dos-scenario screen DUMP\n";
    return 2;
}

// Keys as the BIOS buffer holds them: an extended key (0, then its scan code)
// is one word with the scan code high.
void writeKeys(const std::vector<unsigned char>& typed, std::ostream& out) {
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == 0 && i + 1 < typed.size()) out << "2 " << typed[++i] * 256 << "\r\n";
        else out << "2 " << int{typed[i]} << "\r\n";
    }
}

int writeScript(const char* scriptPath, const std::string& dir) {
    std::ifstream in(scriptPath, std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    Script script;
    std::string error;
    if (!in || !parseScript(source.str(), script, error)) {
        std::cerr << "dos-scenario: " << scriptPath << ": " << error << '\n';
        return 1;
    }
    std::ostringstream out;
    for (const ScriptCommand& command : script.commands) {
        switch (command.kind) {
        case ScriptCommand::click:
            out << "1 " << (command.rightButton ? 1 : 0) << ' ' << command.column << ' ' << command.row
                << ' ' << command.milliseconds << "\r\n";
            break;
        case ScriptCommand::keys: writeKeys(command.typed, out); break;
        case ScriptCommand::wait: out << "3 " << command.milliseconds << "\r\n"; break;
        case ScriptCommand::show: out << "4\r\n"; break;
        case ScriptCommand::ctrlBreak: out << "5\r\n"; break;
        // Where the pointer is shows in the screens compared.
        case ScriptCommand::pointer: break;
        }
    }
    out << "0\r\n";
    // ZOLTSCN.EXE holds this many commands (scenario.cpp).
    constexpr int maximumCommands = 300;
    std::string commands = out.str();
    if (std::count(commands.begin(), commands.end(), '\n') - 1 > maximumCommands) {
        std::cerr << "dos-scenario: " << scriptPath << ": more than " << maximumCommands
                  << " commands for DOS\n";
        return 1;
    }
    std::ofstream(dir + "/ZOLTSCN.TXT", std::ios::binary) << commands;
    // The exit code is kept through ERRORLEVEL, which only tests "at least".
    std::ofstream batch(dir + "/RUN.BAT", std::ios::binary);
    batch << "@ECHO OFF\r\n";
    const MachineSetup& setup = script.setup;
    batch << "SETDATE " << setup.year << ' ' << setup.month << ' ' << setup.day << "\r\n";
    for (const auto& [name, value] : script.setup.environment) batch << "SET " << name << '=' << value << "\r\n";
    // The simulated machine starts on a clear screen with the cursor at the top.
    batch << "CLS\r\n";
    batch << (script.setup.mouseDriver ? "" : "NOMOUSE ") << "ZOLTSCN.EXE " << script.setup.argument
          << " > NUL\r\n";
    for (int code : {255, 124, 1}) batch << "IF ERRORLEVEL " << code << " GOTO E" << code << "\r\n";
    batch << "ECHO 0 > EXIT.TXT\r\nGOTO END\r\n";
    for (int code : {255, 124, 1}) batch << ":E" << code << "\r\nECHO " << code << " > EXIT.TXT\r\nGOTO END\r\n";
    batch << ":END\r\nSCREEN LAST.BIN\r\n";
    return batch ? 0 : 1;
}

int printScreen(const char* dumpPath) {
    std::ifstream in(dumpPath, std::ios::binary);
    std::string cells((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (cells.size() < 4000) {
        std::cerr << "dos-scenario: " << dumpPath << ": not a screen dump\n";
        return 1;
    }
    std::cout << "screen\n";
    for (int row = 0; row < 25; ++row) {
        std::string line;
        for (int column = 0; column < 80; ++column) {
            char utf8[3];
            line.append(utf8, cp437ToUtf8(static_cast<unsigned char>(cells[(row * 80 + column) * 2]), utf8));
        }
        std::cout << line << '\n';
    }
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column)
            std::printf("%02X", static_cast<unsigned char>(cells[(row * 80 + column) * 2 + 1]));
        std::cout << '\n';
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "script" && argc == 4) return writeScript(argv[2], argv[3]);
    if (mode == "screen" && argc == 3) return printScreen(argv[2]);
    return usage();
}
