// The scenario script reader, from any text: it parses or names the line it
// cannot parse, and what it parses stays within the machine's bounds.
#include "platform/sim/script.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zolt;

namespace {
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    Script script;
    std::string error;
    std::string source(reinterpret_cast<const char*>(data), size);
    if (!parseScript(source, script, error)) {
        check(!error.empty(), "a refused script says why");
        return 0;
    }
    check(script.setup.month >= 1 && script.setup.month <= 12 && script.setup.day >= 1 &&
              script.setup.day <= 31,
          "the date is a calendar date");
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == ScriptCommand::click)
            check(command.column >= 1 && command.column <= 80 && command.row >= 1 &&
                      command.row <= 25,
                  "a click lies on the screen");
    }
    return 0;
}
