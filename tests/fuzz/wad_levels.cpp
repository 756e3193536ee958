// The WAD reader and its three lump parsers, from any bytes taken as a WAD.
// Beyond not crashing: every name found is trimmed and not empty, and no
// episode or map is beyond what a label can spell.
#include "platform/posix/wadlevels.h"
#include "tests/fuzz/scratch.h"

#include <cstdio>
#include <cstdlib>

using namespace zolt;

namespace {
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    writeScratchFile("FUZZ.WAD", data, size);
    LevelNames names;
    wadLevelNames("FUZZ.WAD", "HUSTR_", names);
    for (const auto& [level, name] : names) {
        check(!name.empty(), "no empty name");
        check(name.front() != ' ' && name.back() != ' ', "names are trimmed");
        check(level.first >= 0 && level.first <= 9 && level.second >= 0 && level.second <= 999,
              "episode and map are what a label spells");
    }
    return 0;
}
