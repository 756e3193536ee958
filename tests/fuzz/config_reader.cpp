// ZOLT.CFG as the program reads it at start-up, from any bytes. Beyond not
// crashing: every field holds at most its capacity, the file written from
// what was read has 55 lines none longer than its label and field, and
// reading that file gives back the same record.
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "tests/fuzz/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
Script script;
std::ostringstream events;
SimMachine* simulated;

// Every text field of a record, with the data line it is written on
// (0-based) and how a file keeps it.
enum class Kept { asIs, flag, pwadDirectory };
struct Field {
    const TextBase* text;
    int line;
    Kept kept = Kept::asIs;
};

std::vector<Field> fieldsOf(const Settings& s) {
    std::vector<Field> f = {
        {&s.networkDevice, 0}, {&s.players, 1},         {&s.episode, 2},
        {&s.mission, 3},       {&s.mapNumber, 4},       {&s.hexenClass, 5},
        {&s.skill, 6},         {&s.gameType, 7},        {&s.comPort, 8},
        {&s.modemConnect, 9},  {&s.callWaitingSeq, 10}, {&s.callNumber, 11},
        {&s.dialMethod, 12},   {&s.ipxPort, 13},        {&s.noMonsters, 14},
        {&s.respawn, 15},      {&s.loadGame, 16},       {&s.savegameNumber, 17},
        {&s.turbo, 18},        {&s.turboValue, 19},     {&s.timer, 20},
        {&s.timerValue, 21},   {&s.fast, 22},           {&s.pwadsEnabled, 23},
        {&s.paramsEnabled, 34}, {&s.noMusic, 40},       {&s.noSfx, 41},
        {&s.noMouse, 42},      {&s.noJoy, 43},          {&s.recordFlag, 44, Kept::flag},
        {&s.recordName, 44},   {&s.playFlag, 45, Kept::flag}, {&s.playName, 45},
        {&s.maxDemoFlag, 46, Kept::flag}, {&s.maxDemoSize, 46}, {&s.vfxFlag, 47, Kept::flag},
        {&s.vfxParams, 47},
    };
    for (int n = 0; n < pwadSlots; ++n) {
        f.push_back({&s.pwadDir[n], 24 + n, Kept::pwadDirectory});
        f.push_back({&s.pwadName[n], 24 + n});
    }
    for (int n = 0; n < customParameters; ++n) {
        f.push_back({&s.paramFlag[n], 35 + n, Kept::flag});
        f.push_back({&s.paramText[n], 35 + n});
    }
    return f;
}

std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }

// A record as a file keeps it: a check flag is on or a blank, the directory
// of a PWAD slot without a name is not written.
std::vector<std::string> kept(const Settings& s) {
    std::vector<std::string> values;
    const std::vector<Field> fields = fieldsOf(s);
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        switch (field.kept) {
        case Kept::asIs: values.push_back(str(*field.text)); break;
        case Kept::flag: values.push_back(isChecked(*field.text) ? "on" : "off"); break;
        case Kept::pwadDirectory:
            values.push_back(fields[i + 1].text->isEmpty() ? "" : str(*field.text));
            break;
        }
    }
    values.push_back(std::to_string(s.miscPage));
    return values;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void checkCapacities() {
    for (const Field& field : fieldsOf(settings))
        check(field.text->length() <= field.text->capacity(), "a field holds more than its capacity");
}

std::string readBack() {
    std::ifstream file("ZOLT.CFG", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void readFresh() {
    clearScreen();
    gotoXY(1, 4);
    clearSettings();
    pwadNext = 1;
    readSettings();
}

unsigned countPwads(const Settings& s) {
    unsigned count = 1;
    for (const TextBase& name : s.pwadName) count += name.isEmpty() ? 0 : 1;
    return count;
}

void checkWrittenLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    check(start == bytes.size() && lines.size() == 55, "the written file has 55 CR LF lines");
    std::vector<size_t> room(49, 0);
    for (const Field& field : fieldsOf(settings)) room[field.line] += field.text->capacity();
    for (int n = 0; n < pwadSlots; ++n) room[24 + n] = 66 + 1 + 13;  // directory, "\", name
    room[48] = 4;                                                   // -128 to 127
    for (int line = 0; line < 49; ++line)
        check(lines[6 + line].size() <= 21 + room[line], "a written line exceeds its field");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    simulated = new SimMachine(script, events);
    attachMachine(simulated);
    initScreen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    writeScratchFile("ZOLT.CFG", data, size);
    readFresh();
    checkCapacities();
    if (keepConfigFile) return 0;  // a file that cannot be read is left as it is
    Settings first = settings;
    unsigned firstPwadNext = pwadNext;
    check(firstPwadNext >= 1 && firstPwadNext <= 11, "pwadNext stays within 1 to 11");

    writeSettings();
    std::string written = readBack();
    checkWrittenLines(written);

    readFresh();
    checkCapacities();
    check(kept(settings) == kept(first), "a written file reads back as the record written");
    check(pwadNext == countPwads(first), "pwadNext counts the filled slots written");
    writeSettings();
    check(readBack() == written, "writing the same record twice gives the same bytes");
    events.str("");
    return 0;
}
