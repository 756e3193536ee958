#include "platform/sim/script.h"
#include "platform/cp437.h"

#include <sstream>

namespace zolt {

namespace {
struct NamedKey {
    const char* name;
    std::vector<unsigned char> codes;
};

// Extended keys read as 0, then their scan code.
const NamedKey namedKeys[] = {
    {"Esc", {27}},        {"Enter", {13}},      {"Backspace", {8}},   {"Tab", {9}},
    {"Shift-Tab", {0, 15}},
    {"Space", {32}},      {"Up", {0, 72}},      {"Down", {0, 80}},    {"Left", {0, 75}},
    {"Right", {0, 77}},   {"Home", {0, 71}},    {"End", {0, 79}},     {"PgUp", {0, 73}},
    {"PgDn", {0, 81}},    {"Ins", {0, 82}},     {"Del", {0, 83}},     {"F1", {0, 59}},
    {"F2", {0, 60}},      {"F3", {0, 61}},      {"F4", {0, 62}},      {"F5", {0, 63}},
    {"F6", {0, 64}},      {"F7", {0, 65}},      {"F8", {0, 66}},      {"F9", {0, 67}},
    {"F10", {0, 68}},     {"F11", {0, 133}},    {"F12", {0, 134}},
};

// Decodes UTF-8 into code page 437 bytes; false for a character it lacks.
bool decodeTyped(const std::string& text, std::vector<unsigned char>& codes) {
    // Each pass takes one whole character, so a letter of two UTF-8 bytes still gives one code.
    for (size_t i = 0; i < text.size();) {
        unsigned long point = 0;
        int size = decodeUtf8(text.data() + i, static_cast<int>(text.size() - i), point);
        if (size == 0) return false;
        i += size;
        unsigned char code;
        // ASCII has the same values in code page 437, so only points from 0x80 up need the lookup.
        if (point < 0x80) code = static_cast<unsigned char>(point);
        else if (!unicodeToCp437(point, code)) return false;
        codes.push_back(code);
    }
    return true;
}

bool parseNumber(std::istringstream& words, int& value) {
    return static_cast<bool>(words >> value) && value >= 0;
}

// The dashes are read as characters between the numbers: 1996-6-15 gives 1996, '-', 6, '-', 15.
// The fields go straight into the setup, before the range checks.
bool parseDate(const std::string& text, MachineSetup& setup) {
    char dash1 = 0, dash2 = 0;
    std::istringstream in(text);
    return static_cast<bool>(in >> setup.year >> dash1 >> setup.month >> dash2 >> setup.day) &&
           dash1 == '-' && dash2 == '-' && setup.month >= 1 && setup.month <= 12 &&
           setup.day >= 1 && setup.day <= 31;
}

bool parseClick(std::istringstream& words, ScriptCommand& command) {
    std::string button;
    words >> button;
    if (button != "left" && button != "right") return false;
    command.kind = ScriptCommand::click;
    command.rightButton = button == "right";
    int milliseconds = 10;
    if (!parseNumber(words, command.column) || !parseNumber(words, command.row)) return false;
    // The hold time is optional: "left 10 5" ends after the row and keeps the 10 ms, "left 10 5
    // 300" holds for 300.
    if (!(words >> std::ws).eof() && !parseNumber(words, milliseconds)) return false;
    command.milliseconds = static_cast<unsigned>(milliseconds);
    return command.column >= 1 && command.column <= 80 && command.row >= 1 && command.row <= 25;
}

bool parseKey(const std::string& name, ScriptCommand& command) {
    for (const NamedKey& key : namedKeys) {
        // The match is exact, case included, so "esc" finds nothing and fails the line.
        if (name == key.name) {
            command.kind = ScriptCommand::keys;
            command.typed = key.codes;
            return true;
        }
    }
    return false;
}

// "program NAME exit N", "program NAME missing", "program NAME error N",
// "program NAME cd DIR".
bool parseProgram(std::istringstream& words, MachineSetup& setup) {
    ProgramRun run;
    std::string action;
    if (!(words >> run.name >> action)) return false;
    if (action == "exit" || action == "error") {
        run.kind = action == "exit" ? ProgramRun::exits : ProgramRun::fails;
        if (!parseNumber(words, run.code)) return false;
    } else if (action == "missing") {
        run.kind = ProgramRun::fails;
        // Short for "error 2", the DOS code for a file that is not found.
        run.code = 2;
    } else if (action == "cd") {
        run.kind = ProgramRun::changesDirectory;
        if (!(words >> run.directory)) return false;
    } else {
        return false;
    }
    setup.programs.push_back(run);
    // Leftover words fail the line; the run is already in the list then, but parseScript gives up
    // on the whole script.
    return (words >> std::ws).eof();
}

// Parses one line; false when it is not a command.
bool isSide(const std::string& side) {
    return side == "serve" || side == "call" || side == "left" || side == "failed";
}

// "network agree SIDE", "network lan SIDE [ADDRESS]".
bool parseNetwork(std::istringstream& words, MachineSetup& setup) {
    std::string what, side;
    words >> what >> side;
    if (!isSide(side)) return false;
    if (what == "agree") setup.agreeSide = side;
    else if (what == "lan") setup.lanSide = side;
    else return false;
    if (what == "lan" && side == "call") return static_cast<bool>(words >> setup.lanServer);
    return true;
}

bool parseLine(const std::string& line, Script& script) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') return true;
    std::string rest;
    std::getline(words >> std::ws, rest);
    std::istringstream restWords(rest);
    ScriptCommand command{};
    if (verb == "date") return parseDate(rest, script.setup);
    if (verb == "arg") {
        script.setup.argument = rest;
        return true;
    }
    if (verb == "mouse") {
        script.setup.mouseDriver = false;
        return rest == "off";
    }
    if (verb == "env") {
        size_t equals = rest.find('=');
        if (equals == std::string::npos || equals == 0) return false;
        script.setup.environment.emplace_back(rest.substr(0, equals), rest.substr(equals + 1));
        return true;
    }
    if (verb == "program") return parseProgram(restWords, script.setup);
    if (verb == "names") {
        script.setup.unixNames = rest == "unix";
        return rest == "unix" || rest == "dos";
    }
    if (verb == "network") return parseNetwork(restWords, script.setup);
    if (verb == "system") {
        script.setup.systemRoot = rest;
        return !rest.empty();
    }
    if (verb == "click") {
        if (!parseClick(restWords, command)) return false;
    } else if (verb == "key") {
        if (!parseKey(rest, command)) return false;
    } else if (verb == "type") {
        // The text is everything after "type ", blanks included.
        std::string typed = line.substr(line.find("type") + 4);
        if (!typed.empty() && typed[0] == ' ') typed.erase(0, 1);
        command.kind = ScriptCommand::keys;
        if (!decodeTyped(typed, command.typed)) return false;
    } else if (verb == "break") {
        command.kind = ScriptCommand::ctrlBreak;
    } else if (verb == "wait") {
        int milliseconds = 0;
        if (!parseNumber(restWords, milliseconds)) return false;
        command.kind = ScriptCommand::wait;
        command.milliseconds = static_cast<unsigned>(milliseconds);
    } else if (verb == "show") {
        command.kind = ScriptCommand::show;
    } else if (verb == "pointer") {
        command.kind = ScriptCommand::pointer;
    } else {
        return false;
    }
    script.commands.push_back(command);
    return true;
}
}  // namespace

bool parseScript(const std::string& source, Script& script, std::string& error) {
    std::istringstream lines(source);
    std::string line;
    // Blank lines and comments count too, so the number in the message is the line's place in the
    // source.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline cuts at LF only; in a script with CR LF ends the CR would otherwise stick to the
        // last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!parseLine(line, script)) {
            error = "line " + std::to_string(number) + ": not a command: " + line;
            return false;
        }
    }
    return true;
}

}  // namespace zolt
