// ZOLT.CFG as the program reads it at start-up, from any bytes. Beyond not
// crashing: every field holds at most its capacity, the file written from
// what was read has every line, none longer than its label and field, and
// reading that file gives back the same record.
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "tests/fuzz/recordfields.h"
#include "tests/fuzz/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;

namespace {
Script script;
std::ostringstream events;
SimMachine* simulated;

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
    check(start == bytes.size() && lines.size() == size_t(configLines), "the written file has every CR LF line");
    std::vector<size_t> room(configDataLines, 0);
    for (const Field& field : fieldsOf(settings)) room[field.line] += field.text->capacity();
    // Directory, "\", name; a line kept as it was read, whole.
    for (int n = 0; n < pwadSlots; ++n) room[24 + n] = settings.pwadAsRead[n] ? 255 : 66 + 1 + 13;
    room[48] = 4;                                                   // -128 to 127
    for (int line = 0; line < configDataLines; ++line)
        check(lines[configBannerLines + line].size() <= 21 + room[line], "a written line exceeds its field");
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
