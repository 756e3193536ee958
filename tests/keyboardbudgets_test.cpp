// The key budgets of keyboard mode: from the start, by keys alone, how many
// keys each common change takes. Keys are counted, not timed.
#include "settings/settings.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

using namespace zolt;

namespace {
// The script of `keys` ("key Down;type 4"), with the mouse driver there.
std::string scriptOf(const std::string& keys) {
    std::string script = "arg /keyb\n";
    std::istringstream each(keys);
    std::string command;
    while (std::getline(each, command, ';')) script += command + "\n";
    return script;
}

// A "key" is one key, a "type" one per character.
int keysIn(const std::string& keys) {
    int count = 0;
    std::istringstream each(keys);
    std::string command;
    while (std::getline(each, command, ';'))
        count += command.rfind("type ", 0) == 0 ? static_cast<int>(command.size()) - 5 : 1;
    return count;
}

bool ran(const GameDirectory& dir, const std::string& line) {
    return dir.output().find("\n" + line + "\n") != std::string::npos;
}
}  // namespace

TEST(KeyboardBudgets, CommonChangesTakeFewKeys) {
    struct Budget {
        const char* change;
        int most;
        const char* keys;
        std::function<bool(const GameDirectory&)> done;
    };
    const Budget budgets[] = {
        {"skill 4", 3, "key Right;key Down;type 4",
         [](const GameDirectory&) { return settings.skill == "4"; }},
        {"map 2", 4, "key Right;key Right;key Enter",
         [](const GameDirectory&) { return settings.mapNumber == "2"; }},
        {"tick Fast", 4, "key PgDn;key PgDn;key Up;key Enter",
         [](const GameDirectory&) { return settings.fast == "-FAST"; }},
        // Add PWADs below Start Game, the file below "..", Esc back to Add
        // PWADs, then Load PWADs three stops above the page button.
        {"add one PWAD and tick Load PWADs", 15,
         "key Up;key Up;key Right;key Enter;key Down;key Enter;key Esc;"
         "key PgDn;key Up;key Up;key Up;key Enter",
         [](const GameDirectory&) {
             return settings.pwadName[0] == "MAPS.WAD" && settings.pwadsEnabled == "YES";
         }},
        // Add Parameters right of Start Single; its first line ticked, then
        // typed.
        {"a custom parameter of 14 characters", 22,
         "key Up;key Right;key Enter;key Enter;key Backspace;type -skill 5 -fast;key Enter;key Esc",
         [](const GameDirectory&) {
             return settings.paramFlag[0] == "\xFB" && settings.paramText[0] == "-SKILL 5 -FAST";
         }},
        {"Start Single", 4, "key Up;key Enter",
         [](const GameDirectory& dir) { return ran(dir, "run DOOM2.EXE @ZOLTCMD.TMP"); }},
    };
    for (const Budget& budget : budgets) {
        GameDirectory dir({"DOOM2.EXE", "MAPS.WAD"});
        dir.run(scriptOf(budget.keys));
        EXPECT_TRUE(budget.done(dir)) << budget.change;
        EXPECT_LE(keysIn(budget.keys), budget.most) << budget.change;
        std::printf("%-40s %2d keys (at most %d)\n", budget.change, keysIn(budget.keys),
                    budget.most);
    }
}
