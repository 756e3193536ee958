// The PWAD path splitter, from any path of up to 255 bytes. The directory and
// name land in texts of their own exact size, so that the address sanitizer
// sees a write past either; a split path joined as the file keeps it splits
// the same way again.
#include "settings/pwadpath.h"
#include "settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

using namespace zolt;

namespace {
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

using Directory = std::remove_reference_t<decltype(Settings{}.pwadDir[0])>;
using Name = std::remove_reference_t<decltype(Settings{}.pwadName[0])>;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    auto path = std::make_unique<Text<255>>();
    path->assign(reinterpret_cast<const char*>(data), static_cast<int>(size));
    auto directory = std::make_unique<Directory>();
    auto name = std::make_unique<Name>();
    splitPwadPath(*path, *directory, *name);
    check(directory->length() <= directory->capacity() && name->length() <= name->capacity(),
          "a part holds more than its capacity");
    check(directory->length() <= 66, "the directory keeps at most 66 characters");
    for (int i = 0; i < name->length(); ++i)
        check((*name)[i] != '\\' && (*name)[i] != ':', "the name holds no directory");
    if (name->isEmpty()) return 0;

    auto joined = std::make_unique<Text<255>>();
    joined->assign(*directory);
    joined->append('\\');
    joined->append(*name);
    auto again = std::make_unique<Directory>();
    auto nameAgain = std::make_unique<Name>();
    splitPwadPath(*joined, *again, *nameAgain);
    check(*again == *directory && *nameAgain == *name, "a joined path splits the same way");
    return 0;
}
