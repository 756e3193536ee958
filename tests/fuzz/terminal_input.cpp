// The terminal input decoder, from any bytes: keys, SGR mouse reports, UTF-8,
// bracketed paste, replies and garbage, pushed in pieces as reads deliver
// them. Every event must be one the backend can take, and the decoder must
// always make progress: bytes it holds as the start of a sequence are taken
// once nothing more comes.
#include "platform/unix/input.h"

#include <cstdio>
#include <cstdlib>

using namespace zolt;

namespace {
InputParser* parsers[2];  // single bytes, UTF-8
InputParser* parser;

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void checkEvent(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::key:
        check(event.count == 1 || (event.count == 2 && event.bytes[0] == 0),
              "a key is one byte, or 0 and a scan code");
        break;
    case InputEvent::mouse:
        check(event.report.button >= -1 && event.report.button <= 1, "a mouse button is 0 or 1");
        check(event.report.button >= 0 || event.report.action == MouseReport::release,
              "only a release may name no button");
        break;
    default: break;
    }
}

// Takes every event there is; at `incomplete`, as the backend does once the
// rest of a sequence stays away, forces the held bytes out.
void drain(bool force) {
    InputEvent event;
    for (int guard = 0;; ++guard) {
        check(guard < 100000, "the decoder makes no progress");
        InputParser::Result result = parser->next(event);
        if (result == InputParser::event) {
            checkEvent(event);
            continue;
        }
        if (result == InputParser::empty || !force) return;
        if (parser->forceNext(event)) checkEvent(event);
        else if (parser->next(event) == InputParser::incomplete)
            check(false, "forcing leaves the decoder still waiting");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    parsers[0] = new InputParser("xterm-256color", false);
    parsers[1] = new InputParser("xterm-256color", true);
    return 0;
}

// The first byte sets the size of the pieces, as reads of that many bytes,
// whether the terminal sends UTF-8, and whether each piece is followed by a
// pause, after which the backend forces once and reads on when more comes.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size == 0) return 0;
    parser = parsers[(data[0] & 0x40) == 0];
    bool pauses = (data[0] & 0x80) != 0;
    size_t piece = data[0] % 64 + 1;
    ++data, --size;
    while (size > 0) {
        size_t count = piece < size ? piece : size;
        if (count > parser->room()) count = parser->room();
        if (count == 0) {
            // A full buffer holding only the start of a sequence: the
            // backend must still get on.
            drain(true);
            check(parser->room() > 0, "a full buffer that forcing does not empty");
            continue;
        }
        parser->push(reinterpret_cast<const char*>(data), count);
        data += count, size -= count;
        drain(false);
        InputEvent event;
        if (pauses && parser->forceNext(event)) checkEvent(event);
    }
    drain(true);
    InputEvent event;
    check(parser->next(event) == InputParser::empty, "bytes left behind after forcing");
    return 0;
}
