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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<InputEvent> events = decode(c.pieces);
        EXPECT_TRUE(endsWithX(events)) << "what follows the garbage is still read";
    }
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
