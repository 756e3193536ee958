#pragma once
// The terminal's input as the PC would see it: keys as BIOS key bytes, mouse
// reports, and the answers to the start-up queries. Parsing is libtermkey's,
// over bytes pushed in, so that it never touches the terminal itself.

#include "platform/unix/sequencefilter.h"

#include <cstddef>
#include <deque>

struct TermKey;  // libtermkey's

namespace zolt {

struct MouseReport {
    enum Action { press, drag, release } action;
    // 0 left, 1 right; -1 for a release that names no button (all of them).
    int button;
    int column, row;  // 0-based cells
};

struct InputEvent {
    enum Kind {
        key,           // `bytes` holds 1 or 2 BIOS key bytes (0, scan code)
        mouse,
        interrupt,     // Ctrl-C, or Ctrl-backslash
        suspend,       // Ctrl-Z
        paletteReply,  // the terminal answered a palette colour query
        deviceReply,   // the terminal answered the device attributes query
        positionReply, // a cursor position report: its 1-based column in `count`
    } kind;
    unsigned char bytes[2];
    int count;
    MouseReport report;
};


class InputParser {
public:
    // `terminal` is the terminfo name whose key sequences count beside the
    // standard ones; without `utf8` the terminal sends single bytes, and
    // those above 127 are dropped, their meaning unknown.
    InputParser(const char* terminal, bool utf8);
    ~InputParser();
    InputParser(const InputParser&) = delete;
    InputParser& operator=(const InputParser&) = delete;

    static constexpr std::size_t bufferSize = 8192;
    // How many bytes push() takes now; the rest would be lost.
    std::size_t room() const;
    void push(const char* bytes, std::size_t count);

    enum Result { event, incomplete, empty };
    // The next event. `incomplete` when the bytes so far may begin a longer
    // sequence (a lone Esc does): then more bytes, or forceNext().
    Result next(InputEvent& event);
    // Takes the incomplete bytes as they stand: a lone Esc as the Esc key.
    // All of them: a byte left behind (an Esc) would join the bytes that
    // come next, which the filter takes as a new start. The events beyond
    // the first come from next().
    bool forceNext(InputEvent& event);
    // While a cursor position report is awaited, "CSI row ; column R", which
    // libtermkey reads as F3 with the column as its modifiers, is the report.
    void expectPosition(bool expected) { expectPosition_ = expected; }

private:
    void pushFiltered(const std::string& bytes);

    TermKey* termkey_;
    bool utf8_;
    bool expectPosition_ = false;
    SequenceFilter filter_;
    std::deque<InputEvent> forced_;
};

}  // namespace zolt
