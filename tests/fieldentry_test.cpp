// The typed entries as the user meets them: click the value, type, Enter;
// then the stored setting and the cells of the field.
#include "settings/settings.h"
#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
struct EntryCase {
    const char* game;
    ConfigValues config;
    int clickColumn, clickRow;
    const char* keys;  // script lines typed into the entry, Enter follows
    const TextBase* setting;
    const char* stored;
    ExpectedCells shown;
};

void runEntries(const std::vector<EntryCase>& cases) {
    for (const EntryCase& entry : cases) {
        std::string script = "click left " + std::to_string(entry.clickColumn) + " " +
                             std::to_string(entry.clickRow) + "\n" + entry.keys + "key Enter\n";
        SCOPED_TRACE(std::string(entry.game) + ", " + script);
        EXPECT_EQ(runMainScreen(entry.game, entry.config, script), 124);
        EXPECT_EQ(std::string(entry.setting->data(), entry.setting->length()), entry.stored);
        expectCells({entry.shown});
    }
}

const ConfigValues ipx = {{"networkDevice", "IPX Network"}, {"ipxPort", "123"}};
const ConfigValues page2 = {{"miscPage", "2"}};

ConfigValues operator+(ConfigValues values, const ConfigValues& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}
}  // namespace

TEST(FieldEntry, NumberFieldsFinishByTheirRules) {
    runEntries({
        // The IPX port: nothing typed or above 64000 gives the port back.
        {"HEXEN.EXE", ipx, 50, 6, "", &settings.ipxPort, "123", {74, 6, "  123", whiteOnRed}},
        {"HEXEN.EXE", ipx, 50, 6, "type 64000\n", &settings.ipxPort, "64000", {74, 6, "64000", whiteOnRed}},
        {"HEXEN.EXE", ipx, 50, 6, "type 64001\n", &settings.ipxPort, "123", {74, 6, "  123", whiteOnRed}},
        {"HEXEN.EXE", ipx, 50, 6, "type 99999\n", &settings.ipxPort, "123", {74, 6, "  123", whiteOnRed}},
        {"HEXEN.EXE", ipx, 50, 6, "type 00080\n", &settings.ipxPort, "00080", {74, 6, "00080", whiteOnRed}},
        // Turbo: above 250 gives 250, nothing gives 0.
        {"DOOM.EXE", {}, 77, 15, "type 251\n", &settings.turboValue, "250", {76, 15, "250", whiteOnRed}},
        {"DOOM.EXE", {}, 77, 15, "type 999\n", &settings.turboValue, "250", {76, 15, "250", whiteOnRed}},
        {"DOOM.EXE", {}, 77, 15, "type 250\n", &settings.turboValue, "250", {76, 15, "250", whiteOnRed}},
        {"DOOM.EXE", {{"turboValue", "120"}}, 77, 15, "", &settings.turboValue, "0", {76, 15, "0  ", whiteOnRed}},
        // The map: above maxMap gives maxMap; nothing or below 1 gives 1.
        {"DOOM2.EXE", {}, 10, 10, "type 99\n", &settings.mapNumber, "32", {15, 10, "32", whiteOnRed}},
        {"HEXEN.EXE", {}, 10, 8, "type 99\n", &settings.mapNumber, "31", {26, 8, "31", whiteOnRed}},
        {"DOOM2.EXE", {}, 10, 10, "type 0\n", &settings.mapNumber, "1", {15, 10, "1 ", whiteOnRed}},
        {"DOOM2.EXE", {}, 10, 10, "type 00\n", &settings.mapNumber, "1", {15, 10, "1 ", whiteOnRed}},
        {"DOOM2.EXE", {{"mapNumber", "20"}}, 10, 10, "", &settings.mapNumber, "1", {15, 10, "1 ", whiteOnRed}},
        {"DOOM2.EXE", {}, 10, 10, "type 7\n", &settings.mapNumber, "7", {15, 10, "7 ", whiteOnRed}},
        {"HEXEN.EXE", {}, 10, 8, "type 05\n", &settings.mapNumber, "05", {26, 8, "05", whiteOnRed}},
        // Players: digits up to maxPlayers; nothing gives 2.
        {"DOOM.EXE", ipx, 50, 7, "type 5678\n", &settings.players, "2", {78, 7, "2", whiteOnRed}},
        {"DOOM.EXE", ipx, 50, 7, "type 3\n", &settings.players, "3", {78, 7, "3", whiteOnRed}},
        {"HEXEN.EXE", ipx, 50, 7, "type 8\n", &settings.players, "8", {78, 7, "8", whiteOnRed}},
        // The savegame slot: 0 to 5; nothing gives 0.
        {"DOOM.EXE", {}, 61, 15, "type 6789\n", &settings.savegameNumber, "0", {61, 15, "0", whiteOnRed}},
        {"DOOM.EXE", {}, 61, 15, "type 5\n", &settings.savegameNumber, "5", {61, 15, "5", whiteOnRed}},
        // The timer: two digits, kept as typed.
        {"DOOM.EXE", {}, 53, 16, "type 123\n", &settings.timerValue, "12", {53, 16, "12", whiteOnRed}},
        // The demo size: four digits, shown with its "k".
        {"DOOM.EXE", page2, 75, 15, "type 12345\n", &settings.maxDemoSize, "1234", {74, 15, "1234k ", whiteOnRed}},
        {"DOOM.EXE", page2, 75, 15, "", &settings.maxDemoSize, "", {74, 15, "<none>", whiteOnRed}},
    });
}

TEST(FieldEntry, TextFieldsTakeTheirOwnCharactersOnly) {
    runEntries({
        {"DOOM.EXE", page2, 55, 15, "type demo1\n", &settings.recordName, "DEMO1", {54, 15, "DEMO1   ", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 15, "type abcdefghi\n", &settings.recordName, "ABCDEFGH", {54, 15, "ABCDEFGH", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 15, "type -.x_ä\n", &settings.recordName, "X", {54, 15, "X       ", whiteOnRed}},
        {"DOOM.EXE", page2, 52, 16, "", &settings.playName, "", {52, 16, "<none>  ", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 18, "type c:\\vfx\n", &settings.vfxParams, "C:\\VFX", {53, 18, "C:\\VFX    ", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 18, "type -x 1.5 /y\n", &settings.vfxParams, "-X 1.5 Y", {53, 18, "-X 1.5 Y  ", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 18, "type abcdefghijk\n", &settings.vfxParams, "ABCDEFGHIJ", {53, 18, "ABCDEFGHIJ", whiteOnRed}},
        // Esc empties the VFX-1 entry and typing goes on; elsewhere it is ignored.
        {"DOOM.EXE", page2, 55, 18, "type ab\nkey Esc\ntype cd\n", &settings.vfxParams, "CD", {53, 18, "CD        ", whiteOnRed}},
        {"DOOM.EXE", page2, 55, 15, "type ab\nkey Esc\ntype cd\n", &settings.recordName, "ABCD", {54, 15, "ABCD    ", whiteOnRed}},
        // The call-waiting sequence takes "*", the number to call does not.
        {"DOOM.EXE", {}, 50, 9, "type *70\n", &settings.callWaitingSeq, "*70", {73, 9, "   *70", whiteOnRed}},
        {"DOOM.EXE", {}, 50, 10, "type *5(0),-. 1\n", &settings.callNumber, "5(0),-. 1", {62, 10, "        5(0),-. 1", whiteOnRed}},
        {"DOOM.EXE", {}, 50, 10, "", &settings.callNumber, "", {62, 10, "           <none>", whiteOnRed}},
        {"DOOM.EXE", {{"callWaitingSeq", "*70"}}, 50, 9, "key Backspace\nkey Backspace\nkey Backspace\n",
         &settings.callWaitingSeq, "", {73, 9, "<none>", whiteOnRed}},
    });
}

// An extended key reads as 0 and then its scan code, which would be a letter
// or a sign the entry takes (Left is "K", F1 ";"): it types nothing.
TEST(FieldEntry, ExtendedKeysTypeNothing) {
    const char* keys[] = {"Up",  "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn",
                          "Ins", "Del",  "F1",   "F2",    "F3",   "F4",  "F5",   "F6",
                          "F7",  "F8",   "F9",   "F10",   "F11",  "F12"};
    std::vector<EntryCase> cases;
    for (const char* key : keys) {
        static std::vector<std::string> scripts;
        scripts.push_back(std::string("type a\nkey ") + key + "\ntype b\n");
        cases.push_back({"DOOM.EXE", page2, 55, 18, scripts.back().c_str(), &settings.vfxParams,
                         "AB", {53, 18, "AB        ", whiteOnRed}});
        cases.push_back({"DOOM.EXE", page2, 55, 15, scripts.back().c_str(), &settings.recordName,
                         "AB", {54, 15, "AB      ", whiteOnRed}});
    }
    runEntries(cases);
}

// Only what is typed is limited: a value longer than its entry, from a
// hand-edited file, comes back whole from an entry opened and closed.
TEST(FieldEntry, AValueLongerThanItsEntryIsKeptUntilTypedOver) {
    const ConfigValues longVfx = page2 + ConfigValues{{"vfxFlag", "\xFB" "-A:1 -B:2 -C:3"}};
    const ConfigValues longDemoSize =
        page2 + ConfigValues{{"recordFlag", "\xFB" "DEMO"}, {"maxDemoFlag", "\xFB" "12345"}};
    runEntries({
        {"DOOM.EXE", longVfx, 55, 18, "", &settings.vfxParams, "-A:1 -B:2 -C:3", {53, 18, "-A:1 -B:2 ", whiteOnRed}},
        {"DOOM.EXE", longVfx, 55, 18, "type x\n", &settings.vfxParams, "-A:1 -B:2 -C:3", {53, 18, "-A:1 -B:2 ", whiteOnRed}},
        {"DOOM.EXE", longVfx, 55, 18, "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype x\n",
         &settings.vfxParams, "-A:1 -B:2X", {53, 18, "-A:1 -B:2X", whiteOnRed}},
        {"DOOM.EXE", longDemoSize, 75, 15, "", &settings.maxDemoSize, "12345", {74, 15, "12345k", whiteOnRed}},
    });
}

TEST(FieldEntry, ALongValueShowsItsEndWhileTyped) {
    GameDirectory dir({"DOOM.EXE"});
    dir.write("ZOLT.CFG", configFile({{"miscPage", "2"}, {"vfxFlag", "\xFB" "-A:1 -B:2 -C:3"}}));
    EXPECT_EQ(dir.run("click left 55 18\nkey Backspace\nkey Enter\n"), 124);
    const Video* typing = dir.screenAt("tone 100 10");
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(screenText(*typing, 53, 18, 10), " -B:2 -C:3");  // before the Backspace
    EXPECT_EQ(typing->cursorColumn + 1, 63);
    EXPECT_EQ(settings.vfxParams, "-A:1 -B:2 -C:");
}

TEST(FieldEntry, TypingShowsWhiteOnBlackWithTheCursorAfterTheEntry) {
    GameDirectory dir({"DOOM.EXE"});
    dir.write("ZOLT.CFG", configFile({{"miscPage", "2"}, {"playFlag", " OLD"}}));
    std::string backspaces;
    for (int i = 0; i < 6; ++i) backspaces += "key Backspace\n";
    EXPECT_EQ(dir.run("click left 53 16\ntype ab\n" + backspaces + "type z\nkey Enter\n"), 124);
    // The entry starts with the current text and is upper-cased only at
    // Enter; Backspace sounds before it removes.
    const Video* typing = dir.screenAt("tone 100 10");
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(screenText(*typing, 52, 16, 8), "OLDab   ");
    EXPECT_EQ(typing->cells[15][51].attribute, whiteOnBlack);
    EXPECT_EQ(typing->cells[15][58].attribute, whiteOnBlack);
    EXPECT_EQ(typing->cells[15][59].attribute, yellowOnRed);
    EXPECT_EQ(typing->cursorShape, cursorUnderline);
    EXPECT_EQ(typing->cursorColumn + 1, 57);
    EXPECT_EQ(typing->cursorRow + 1, 16);
    // Backspace on the emptied entry still sounds; Enter stores and shows on red.
    const Video* emptied = dir.screenAt("tone 100 10", 6);
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(screenText(*emptied, 52, 16, 8), "        ");
    EXPECT_EQ(emptied->cursorColumn + 1, 52);
    EXPECT_EQ(settings.playName, "Z");
    expectCells({{52, 16, "Z       ", whiteOnRed}, {51, 16, " ", yellowOnRed}});
    EXPECT_EQ(video.cursorShape, cursorHidden);
}

TEST(FieldEntry, AValueLongerThanItsFieldIsShownCutAndKeptWhole) {
    GameDirectory dir({"DOOM.EXE"});
    dir.write("ZOLT.CFG", configFile({{"miscPage", "2"}, {"vfxFlag", "\xFB" "-A:1 -B:2 -C:3"},
                                      {"timerValue", "123"}}));
    // Page 2 at the start, then page 1 by the page button.
    EXPECT_EQ(dir.run("wait 10\n"), 124);
    expectCells({{53, 18, "-A:1 -B:2 ", whiteOnRed}, {63, 18, "  ", yellowOnRed},
                 {65, 18, " Page 2 of 2 ", whiteOnGreen}});
    EXPECT_EQ(dir.run("click left 70 18 400\n"), 124);
    EXPECT_EQ(screenText(65, 18, 13), " Page 1 of 2 ");
    expectCells({{53, 16, "12", whiteOnRed}, {55, 16, " ", yellowOnRed}});
    EXPECT_EQ(settings.vfxParams, "-A:1 -B:2 -C:3");
    EXPECT_EQ(dir.run("key Esc\n"), 0);
    EXPECT_NE(dir.read("ZOLT.CFG").find("VFX-1 settings     = \xFB-A:1 -B:2 -C:3\r\n"),
              std::string::npos);
}
