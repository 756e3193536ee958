// ZOLT.NUM as the phonebook screen reads it, from any bytes, with the list
// scrolled and an entry chosen. Beyond not crashing: the file written when
// the screen is left has 80 entries of three lines none longer than a field,
// the call number is one of them, and a book read from that file and left
// again is written back byte for byte.
#include "screens/phonebook.h"
#include "settings/settings.h"
#include "tests/fuzz/scratch.h"
#include "tests/fuzz/subscreen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;

namespace {
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

std::string readBack() {
    std::ifstream file("ZOLT.NUM", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(bytes.substr(start, at - start));
    check(start == bytes.size(), "the written book ends with a line end");
    return lines;
}

const Click leave{40, 20};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    startSubScreenMachine();
    return 0;
}

// The first byte says how far to scroll (not at all for half the inputs, as
// scrolling takes most of the time), the second which listed entry to
// choose; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size < 2) return 0;
    int scrolls = (data[0] & 0x80) != 0 ? data[0] % 71 : 0;
    int chosen = data[1] % 10;
    writeScratchFile("ZOLT.NUM", data + 2, size - 2);
    clearSettings();

    std::vector<Click> clicks;
    for (int i = 0; i < scrolls; ++i) clicks.push_back({54, 16});
    clicks.push_back({40, 7 + chosen});
    clicks.push_back(leave);
    runSubScreen(openPhonebook, clicks);

    std::string written = readBack();
    std::vector<std::string> lines = linesOf(written);
    check(lines.size() == 240, "the written book has 80 entries of three lines");
    for (size_t i = 0; i < lines.size(); ++i) {
        check(lines[i].size() <= 17, "a written line exceeds its field");
        if (i % 3 == 2) check(lines[i].empty(), "the third line of an entry is empty");
    }
    const std::string name = lines[3 * (scrolls + chosen)];
    const std::string number = lines[3 * (scrolls + chosen) + 1];
    std::string callNumber(settings.callNumber.data(), settings.callNumber.length());
    check(callNumber == (name.empty() ? "" : number), "the call number is the chosen entry's");

    runSubScreen(openPhonebook, {leave});
    check(readBack() == written, "a written book reads back as the book written");
    return 0;
}
