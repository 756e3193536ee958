// The terminal's key and mouse sequences as the program reads them, from the
// bytes real terminals send (xterm, VTE, tmux, the Linux console, rxvt).
#include "platform/unix/input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zolt;

namespace {
// The events of a byte string, a lone Esc at its end taken as the key.
std::vector<InputEvent> parse(const std::string& bytes, const char* terminal = "xterm-256color",
                              bool utf8 = true) {
    InputParser parser(terminal, utf8);
    parser.push(bytes.data(), bytes.size());
    std::vector<InputEvent> events;
    InputEvent event;
    for (;;) {
        InputParser::Result result = parser.next(event);
        if (result == InputParser::event) events.push_back(event);
        else if (result == InputParser::incomplete && parser.forceNext(event)) events.push_back(event);
        else if (result != InputParser::incomplete) break;
    }
    return events;
}

std::vector<int> keyBytes(const std::string& bytes) {
    std::vector<int> keys;
    for (const InputEvent& event : parse(bytes)) {
        EXPECT_EQ(event.kind, InputEvent::key) << "in " << testing::PrintToString(bytes);
        for (int i = 0; i < event.count; ++i) keys.push_back(event.bytes[i]);
    }
    return keys;
}

struct KeyCase {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
};

const KeyCase keyCases[] = {
    {"letter", "a", {'a'}},
    {"digits and blank", "1 2", {'1', ' ', '2'}},
    {"Enter", "\r", {13}},
    {"Backspace as DEL", "\x7f", {8}},
    {"Backspace as BS", "\x08", {8}},
    {"Tab", "\t", {9}},
    {"Esc alone", "\x1b", {27}},
    {"Up, CSI", "\x1b[A", {0, 72}},
    {"Up, SS3 (application mode)", "\x1bOA", {0, 72}},
    {"Down", "\x1b[B", {0, 80}},
    {"Right", "\x1b[C", {0, 77}},
    {"Left", "\x1b[D", {0, 75}},
    {"Home, xterm", "\x1b[H", {0, 71}},
    {"Home, tmux and console", "\x1b[1~", {0, 71}},
    {"Home, rxvt", "\x1b[7~", {0, 71}},
    {"End, xterm", "\x1b[F", {0, 79}},
    {"End, tmux and console", "\x1b[4~", {0, 79}},
    {"End, rxvt", "\x1b[8~", {0, 79}},
    {"PgUp", "\x1b[5~", {0, 73}},
    {"PgDn", "\x1b[6~", {0, 81}},
    {"Ins", "\x1b[2~", {0, 82}},
    {"Del", "\x1b[3~", {0, 83}},
    {"F1, SS3", "\x1bOP", {0, 59}},
    {"F4", "\x1bOS", {0, 62}},
    {"F5", "\x1b[15~", {0, 63}},
    {"F10", "\x1b[21~", {0, 68}},
    {"F11", "\x1b[23~", {0, 133}},
    {"F12", "\x1b[24~", {0, 134}},
    {"shifted arrow is the arrow", "\x1b[1;2A", {0, 72}},
    {"keypad Enter", "\x1bOM", {13}},
    {"Ctrl-A", "\x01", {1}},
    {"u umlaut", "\xc3\xbc", {0x81}},
    {"a umlaut", "\xc3\xa4", {0x84}},
    {"o umlaut", "\xc3\xb6", {0x94}},
    {"sharp s", "\xc3\x9f", {0xE1}},
    {"pound sign", "\xc2\xa3", {0x9C}},
    {"no code page 437 code: euro sign dropped", "\xe2\x82\xac", {}},
    {"text then key", "ab\x1b[Ac", {'a', 'b', 0, 72, 'c'}},
    {"Esc then letter typed fast is Alt-letter: the letter", "\x1bx", {'x'}},
};

TEST(TerminalKeys, SequencesGiveTheBiosKeyBytes) {
    for (const KeyCase& test : keyCases) EXPECT_EQ(keyBytes(test.bytes), test.keys) << test.name;
}

TEST(TerminalKeys, TheLinuxConsolesFunctionKeysComeFromItsTerminfoEntry) {
    std::vector<InputEvent> events = parse("\x1b[[A\x1b[[E", "linux");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].bytes[1], 59);
    EXPECT_EQ(events[1].bytes[1], 63);
}

TEST(TerminalKeys, ALoneEscIsIncompleteUntilForced) {
    InputParser parser("xterm-256color", true);
    parser.push("\x1b", 1);
    InputEvent event;
    ASSERT_EQ(parser.next(event), InputParser::incomplete);
    ASSERT_TRUE(parser.forceNext(event));
    EXPECT_EQ(event.kind, InputEvent::key);
    EXPECT_EQ(event.bytes[0], 27);
    EXPECT_EQ(parser.next(event), InputParser::empty);
}

TEST(TerminalKeys, ASequenceSplitAcrossReadsIsOneKey) {
    InputParser parser("xterm-256color", true);
    InputEvent event;
    parser.push("\x1b[", 2);
    ASSERT_EQ(parser.next(event), InputParser::incomplete);
    parser.push("6~", 2);
    ASSERT_EQ(parser.next(event), InputParser::event);
    EXPECT_EQ(event.count, 2);
    EXPECT_EQ(event.bytes[1], 81);
}

TEST(TerminalKeys, CtrlCAndCtrlBackslashInterruptAndCtrlZSuspends) {
    std::vector<InputEvent> events = parse("\x03\x1c\x1a");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::interrupt);
    EXPECT_EQ(events[1].kind, InputEvent::interrupt);
    EXPECT_EQ(events[2].kind, InputEvent::suspend);
}

// Without UTF-8 a byte above 127 has no known meaning: it is no key, and it
// does not swallow the keys around it.
TEST(TerminalKeys, OutsideUtf8OnlyAsciiBytesAreKeys) {
    std::vector<InputEvent> events = parse("a\xc3\xa9\x84" "b\x1b[A", "xterm", false);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].bytes[0], 'a');
    EXPECT_EQ(events[1].bytes[0], 'b');
    EXPECT_EQ(events[2].bytes[1], 72);
}

TEST(TerminalKeys, TerminalsWithoutATerminfoEntryStillParse) {
    std::vector<InputEvent> events = parse("\x1b[A\x1b[<0;5;6M", "no-such-terminal");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].bytes[1], 72);
    EXPECT_EQ(events[1].kind, InputEvent::mouse);
}

struct MouseCase {
    const char* name;
    std::string bytes;
    MouseReport::Action action;
    int button, column, row;
};

// SGR reports are "CSI < button ; column ; row M" (press, or motion with
// 32 added) and "... m" (release); cells are 1-based on the wire.
const MouseCase mouseCases[] = {
    {"left press", "\x1b[<0;70;18M", MouseReport::press, 0, 69, 17},
    {"left release", "\x1b[<0;70;18m", MouseReport::release, 0, 69, 17},
    {"right press", "\x1b[<2;1;1M", MouseReport::press, 1, 0, 0},
    {"right release", "\x1b[<2;80;25m", MouseReport::release, 1, 79, 24},
    {"left drag", "\x1b[<32;10;5M", MouseReport::drag, 0, 9, 4},
    {"right drag", "\x1b[<34;11;6M", MouseReport::drag, 1, 10, 5},
    {"motion with no button", "\x1b[<35;12;7M", MouseReport::release, -1, 11, 6},
    {"shift-click is a click", "\x1b[<4;3;3M", MouseReport::press, 0, 2, 2},
    {"beyond 80x25 still reported", "\x1b[<0;120;40M", MouseReport::press, 0, 119, 39},
    {"old X10 press", "\x1b[M #$", MouseReport::press, 0, 2, 3},
    {"old X10 release", "\x1b[M##$", MouseReport::release, -1, 2, 3},
};

TEST(TerminalMouse, ReportsGiveActionButtonAndCell) {
    for (const MouseCase& test : mouseCases) {
        std::vector<InputEvent> events = parse(test.bytes);
        ASSERT_EQ(events.size(), 1u) << test.name;
        ASSERT_EQ(events[0].kind, InputEvent::mouse) << test.name;
        const MouseReport& report = events[0].report;
        EXPECT_EQ(report.action, test.action) << test.name;
        EXPECT_EQ(report.button, test.button) << test.name;
        EXPECT_EQ(report.column, test.column) << test.name;
        EXPECT_EQ(report.row, test.row) << test.name;
    }
}

TEST(TerminalMouse, MiddleButtonAndWheelAreIgnored) {
    EXPECT_TRUE(parse("\x1b[<1;5;5M\x1b[<1;5;5m\x1b[<64;5;5M\x1b[<65;5;5M").empty());
}

TEST(TerminalMouse, PressAndReleaseInOneReadAreTwoReports) {
    std::vector<InputEvent> events = parse("\x1b[<0;66;18M\x1b[<0;66;18m");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].report.action, MouseReport::press);
    EXPECT_EQ(events[1].report.action, MouseReport::release);
}

TEST(TerminalReplies, PaletteAndDeviceAttributeAnswersAreRecognised) {
    std::vector<InputEvent> events =
        parse("\x1b]4;1;rgb:aaaa/0000/0000\x1b\\\x1b[?62;22c\x1b]10;rgb:0/0/0\x1b\\");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::paletteReply);
    EXPECT_EQ(events[1].kind, InputEvent::deviceReply);
}
}  // namespace

namespace {
// A cursor position report, while one is awaited, gives its column; it has
// the form of a modified F3, which it is at other times.
TEST(TerminalReplies, AnAwaitedCursorPositionReportGivesItsColumn) {
    for (auto [bytes, column] : {std::pair{std::string("\x1b[5;3R"), 3}, {"\x1b[12;2R", 2}}) {
        InputParser parser("xterm-256color", true);
        parser.expectPosition(true);
        std::string answer = bytes + "\x1b[?1;2c";
        parser.push(answer.data(), answer.size());
        InputEvent event;
        ASSERT_EQ(parser.next(event), InputParser::event) << bytes;
        EXPECT_EQ(event.kind, InputEvent::positionReply);
        EXPECT_EQ(event.count, column);
        ASSERT_EQ(parser.next(event), InputParser::event);
        EXPECT_EQ(event.kind, InputEvent::deviceReply);
    }
    for (const InputEvent& event : parse("\x1b[5;3R"))
        EXPECT_NE(event.kind, InputEvent::positionReply) << "not awaited";
}
}  // namespace
