#pragma once
// The terminal's bytes on their way to libtermkey. libtermkey 0.22 looks up
// a control sequence whose parameters hold an intermediate byte (0x20-0x2F,
// as in "ESC [ SP A" or a DECRQM reply "CSI ? 1 $ y") with the intermediate
// in its index and reads far outside its handler table: a crash on bytes that
// any terminal, or text pasted into it, can send. No key or reply the program
// takes has one, so such sequences are dropped here whole, as are those with
// a private marker that the program does not read, of which libtermkey
// answers some with keys it never filled in, and those with a parameter
// beyond the last Unicode character, which libtermkey's "CSI u" turns into a
// character it cannot encode. A sequence is held back until
// its final byte shows which kind it is. Sequences inside a control string
// (OSC, DCS) are dropped too: libtermkey reads a string that never ends as
// keys and sequences once it is forced.

#include <cstddef>
#include <string>

namespace zolt {

class SequenceFilter {
public:
    // The most a sequence may hold; a longer one is dropped.
    static constexpr std::size_t longestSequence = 256;

    // `utf8`: whether bytes above 127 come as UTF-8, where the byte of the
    // 8-bit introducer may be part of a character.
    explicit SequenceFilter(bool utf8) : utf8_(utf8) {}

    // Appends to `out` the bytes that may go on.
    void filter(const char* bytes, std::size_t count, std::string& out);
    // Input has paused: what is held goes on as it stands, unless it is to
    // be dropped.
    void flush(std::string& out);
    bool holding() const { return !held_.empty(); }

private:
    void take(unsigned char byte, std::string& out);
    void endSequence(unsigned char final, std::string& out);
    bool privateKept(unsigned char final) const;
    bool startsOldMouseReport(unsigned char final) const;

    enum class State { ground, escape, sequence, raw, dropping };
    static constexpr int oldMouseBytes = 3;
    bool utf8_;
    State state_ = State::ground;
    std::string held_;
    bool dropped_ = false;  // the sequence is to be dropped
    bool inString_ = false;  // within a control string
    int continuation_ = 0;  // UTF-8 continuation bytes still to come
    int rawLeft_ = 0;       // bytes of an old mouse report still to come
    static constexpr long largestParameter = 0x10FFFF;
    long parameter_ = 0;    // the parameter being read
    std::size_t parametersFrom_ = 0;  // where the held sequence's parameters start
};

}  // namespace zolt
