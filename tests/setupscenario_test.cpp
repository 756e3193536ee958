// A whole game set up from the main screen, as the scenario in
// tests/scenarios does it: what it leaves in ZOLT.CFG reads back exactly.
#include "settings/settings.h"
#include "tests/helpers/gamedir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace zolt;

namespace {
std::string scenario(const std::string& name) {
    // A scenario that cannot be opened yields an empty string, which the test checks before
    // running it.
    std::ifstream file(std::filesystem::path(ZOLT_SCENARIOS) / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string text(const TextBase& value) { return std::string(value.data(), value.length()); }
}  // namespace

// Both runs share one directory: the first plays the scenario and quits, which saves the settings,
// and the second loads them and changes nothing.
TEST(SetupScenario, AHexenDeathmatchOverIpxReadsBackFromTheSettingsFile) {
    GameDirectory dir({"HEXEN.EXE"});
    std::string script = scenario("hexen-deathmatch-setup.zs");
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(dir.run(script), 0);
    ASSERT_TRUE(dir.exists("ZOLT.CFG"));

    // The next start reads the file.
    EXPECT_EQ(dir.run("wait 10\n"), 124);
    // The values are compared as exact text, so the IPX port keeps its leading zeros, and an
    // option that is off may be empty, like respawn, or a single blank, like the play flag.
    const std::pair<const TextBase*, std::string> expected[] = {
        {&settings.mapNumber, "12"},
        {&settings.hexenClass, "-RANDCLASS"},
        {&settings.gameType, "-DEATHMATCH -ALTDEATH"},
        {&settings.networkDevice, "IPX Network"},
        {&settings.players, "6"},
        {&settings.ipxPort, "00080"},
        {&settings.noMonsters, "-NOMONSTERS"},
        {&settings.respawn, ""},
        {&settings.turbo, "-TURBO"},
        {&settings.turboValue, "250"},
        {&settings.timer, "-TIMER"},
        {&settings.timerValue, "15"},
        {&settings.recordFlag, "\xFB"},
        {&settings.recordName, "DEMO1"},
        {&settings.playFlag, " "},
        {&settings.maxDemoFlag, "\xFB"},
        {&settings.maxDemoSize, "1000"},
        {&settings.skill, "3"},
    };
    for (const auto& [setting, value] : expected) EXPECT_EQ(text(*setting), value);
    // The page is compared as a number, so it cannot join the table of texts above.
    EXPECT_EQ(settings.miscPage, 2);
}
