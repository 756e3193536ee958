// Bytes no terminal sends for a key, which the decoder must take without
// crashing or stalling: each case is a finding of the terminal input fuzz
// target. After the garbage comes an "x", which must still arrive as a key.
#include "platform/unix/input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zolt;

namespace {
struct Piece {
    std::string bytes;
    bool pauseAfter;  // the terminal sends nothing more for a while
};

// Pushes the pieces as reads deliver them, taking events after each and
// forcing what is held at a pause and at the end, as the terminal backend
// does.
std::vector<InputEvent> decode(const std::vector<Piece>& pieces, bool utf8 = true) {
    InputParser parser("xterm-256color", utf8);
    std::vector<InputEvent> events;
    auto take = [&](bool force) {
        InputEvent event;
        for (int guard = 0; guard < 100000; ++guard) {
            InputParser::Result result = parser.next(event);
            if (result == InputParser::event) events.push_back(event);
            else if (result == InputParser::empty || !force) return;
            else if (parser.forceNext(event)) events.push_back(event);
        }
        ADD_FAILURE() << "the decoder makes no progress";
    };
    for (const Piece& piece : pieces) {
        size_t done = 0;
        while (done < piece.bytes.size()) {
            size_t count = std::min(piece.bytes.size() - done, parser.room());
            if (count == 0) {
                // More bytes wait, so the backend does not force: the decoder
                // itself must make room.
                take(false);
                if (parser.room() == 0) {
                    ADD_FAILURE() << "a full buffer stays full";
                    return events;
                }
                continue;
            }
            parser.push(piece.bytes.data() + done, count);
            done += count;
            take(false);
        }
        if (piece.pauseAfter) take(true);
    }
    take(true);
    return events;
}

bool endsWithX(const std::vector<InputEvent>& events) {
    return !events.empty() && events.back().kind == InputEvent::key && events.back().count == 1 &&
           events.back().bytes[0] == 'x';
}

TEST(TerminalGarbage, SequencesThatLibtermkeyMisreadsAreTakenSafely) {
    const struct {
        const char* what;
        std::vector<Piece> pieces;
    } cases[] = {
        {"an intermediate byte before the final one", {{"\x1b[ Ax", false}}},
        {"an intermediate after parameters", {{"\x1b[1*Ax", false}}},
        {"an intermediate in a reply with a private marker", {{"\x1b[?1;2$yx", false}}},
        {"the 8-bit introducer with an intermediate", {{"\x9b Ax", false}}},
        {"an introducer byte after a UTF-8 lead byte taken alone",
         {{"\xd0", true}, {"\x9b Ax", false}}},
        {"a private marker before a cursor key", {{"\x1b[?1;2Cx", false}}},
        {"a CSI u without its first parameter", {{"\x1b[;2ux", false}}},
        {"a CSI u beyond the last Unicode character", {{"\x1b[666666011666666666011ux", false}}},
        {"a CSI u whose digits a stray byte splits", {{"\x1b[11111\xa0" "000000000000000ux", false}}},
        {"the three raw bytes of an old mouse report",
         {{"\x1b[M\xef\xff\xdf", false}, {"\x9b#\x03\xff" "Cx", false}}},
        {"DEL as the final byte", {{"\x1b[\x7f\x1b[#Bx", false}}},
        {"a sequence cut by a pause", {{"\x1b[1;", true}, {"x", false}}},
        {"a sequence after a string that the 8-bit terminator ends",
         {{"\x1b]\x1b[\x9c\x1b[-Ax", false}}},
        {"a sequence after what only looks like the start of a string",
         {{"\x1b\x1b]\x1b[-Ax", false}}},
        {"a sequence inside a string that never ends", {{"\x1b]a\x1b[-A", true}, {"x", false}}},
        {"an Esc before a dropped sequence", {{"\x1b\x1b", false}, {"[\"H", false}, {"[\"Hx", false}}},
        {"an Esc before a dropped sequence of the 8-bit introducer", {{"\x1b\x9b?a[.Cx", false}}},
        {"two Escs before a dropped sequence of the 8-bit introducer",
         {{"\x1b\x1b\x9b?a[.Cx", false}}},
        {"an Esc before the 8-bit introducer, cut by a pause", {{"\x1b\x9b?", true}, {"a[.Cx", false}}},
        {"an Esc before an 8-bit string with a dropped sequence in it",
         {{"\x1b\x90\x1b[-A\x9c\x1b[.Cx", false}}},
        {"an Esc before an 8-bit string that never ends", {{"\x1b\x9d\x1b[-A", true}, {"[.Cx", false}}},
        {"an introducer that a five- or six-byte UTF-8 form takes in",
         {{"\xfd\xa4\x90\x1b[\x9c Ax", false}}},
        {"a string terminator that a UTF-8 character seems to hold",
         {{"\x90\xe2\x95\x9c\x1b[\x9c Ax", false}}},
        {"a string ended by an Esc after another Esc", {{"\x1b]a\x1b\x1b\\\x1b[\x9c Ax", false}}},
        {"a string opened by an Esc after another Esc", {{"\x1b\x1b]a\x1b[\x9c Ax", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<InputEvent> events = decode(c.pieces);
        EXPECT_TRUE(endsWithX(events)) << "what follows the garbage is still read";
    }
}

// The backend forces once after a pause and reads on as soon as more bytes
// come: what the forcing took must all be gone by then, or an Esc left of it
// would start a sequence with the new bytes that the filter never saw.
TEST(TerminalGarbage, BytesAfterOneForcedReadStartAfresh) {
    InputParser parser("xterm-256color", true);
    InputEvent event;
    parser.push("\x1b]a\x1b", 4);
    while (parser.next(event) == InputParser::event) {
    }
    ASSERT_TRUE(parser.forceNext(event));
    parser.push("[-Ax", 4);
    std::vector<InputEvent> events;
    for (int guard = 0; guard < 1000; ++guard) {
        InputParser::Result result = parser.next(event);
        if (result == InputParser::event) events.push_back(event);
        else if (result == InputParser::empty) break;
        else if (parser.forceNext(event)) events.push_back(event);
    }
    EXPECT_TRUE(endsWithX(events));
}

TEST(TerminalGarbage, TheIntroducerByteAfterALeadByteIsOneOnATerminalWithoutUtf8) {
    EXPECT_TRUE(endsWithX(decode({{"\xc3\x9b Ax", false}}, false)));
}

TEST(TerminalGarbage, AnEndlessStringDoesNotStallTheDecoder) {
    // A palette reply that never ends fills the whole buffer.
    std::vector<InputEvent> events =
        decode({{"\x1b]4;1;rgb:" + std::string(3 * InputParser::bufferSize, 'a'), false},
                {"\x1b\\x", false}});
    EXPECT_TRUE(endsWithX(events));
}
}  // namespace
