#include "platform/unix/sequencefilter.h"

namespace zolt {

namespace {
constexpr unsigned char esc = 0x1B;
constexpr unsigned char csi = 0x9B;  // the 8-bit introducer, which libtermkey also takes
constexpr unsigned char dcs = 0x90;
constexpr unsigned char osc = 0x9D;
constexpr unsigned char st = 0x9C;

bool isIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
// As libtermkey counts it: DEL ends a sequence too.
bool isFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7F; }

// As libtermkey counts them: it still takes the five- and six-byte forms
// of the first UTF-8, so that an introducer byte after F8h-FDh belongs to the
// character.
int continuationsAfter(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF7) return 3;
    if (lead >= 0xF8 && lead <= 0xFB) return 4;
    if (lead >= 0xFC && lead <= 0xFD) return 5;
    return 0;
}
}  // namespace

void SequenceFilter::filter(const char* bytes, std::size_t count, std::string& out) {
    for (std::size_t i = 0; i < count; ++i) take(static_cast<unsigned char>(bytes[i]), out);
}

void SequenceFilter::flush(std::string& out) {
    // libtermkey takes a UTF-8 character cut short as it stands, so a byte
    // after it starts afresh.
    continuation_ = 0;
    rawLeft_ = 0;
    inString_ = false;
    if (state_ != State::dropping && !dropped_) out += held_;
    held_.clear();
    dropped_ = false;
    state_ = State::ground;
}

// With a private marker after the introducer, libtermkey fills some keys
// from memory it never set ("CSI ? 1 ; 2 C"); of those sequences only the
// device attributes reply ("CSI ? ... c") and SGR mouse reports ("CSI < ...
// M" or "m") mean something here.
bool SequenceFilter::privateKept(unsigned char final) const {
    if (held_.size() <= parametersFrom_) return true;
    switch (held_[parametersFrom_]) {
    case '?': return final == 'c';
    case '<': return final == 'M' || final == 'm';
    case '=':
    case '>': return false;
    default: return true;
    }
}

// libtermkey reads "CSI M" with fewer than three parameters as a mouse report
// of the old kind, whose three bytes after it are raw: counting as it counts.
bool SequenceFilter::startsOldMouseReport(unsigned char final) const {
    if (final != 'M') return false;
    std::size_t from = parametersFrom_;
    if (from < held_.size() && held_[from] >= '<' && held_[from] <= '?') return false;
    int parameters = 0;
    bool present = false;
    for (std::size_t i = from; i < held_.size(); ++i) {
        if (held_[i] >= '0' && held_[i] <= '9') {
            present = true;
        } else if (held_[i] == ';') {
            present = false;
            ++parameters;
        }
    }
    return parameters + (present ? 1 : 0) < 3;
}

void SequenceFilter::endSequence(unsigned char final, std::string& out) {
    bool kept = !dropped_ && privateKept(final);
    if (kept) {
        out += held_;
        out += static_cast<char>(final);
    }
    rawLeft_ = kept && startsOldMouseReport(final) ? oldMouseBytes : 0;
    held_.clear();
    dropped_ = false;
    state_ = rawLeft_ > 0 ? State::raw : State::ground;
}

void SequenceFilter::take(unsigned char byte, std::string& out) {
    switch (state_) {
    case State::ground:
        // libtermkey looks for the end of a string byte by byte, UTF-8 or
        // not.
        if (byte == st && inString_) {
            out += static_cast<char>(byte);
            inString_ = false;
            continuation_ = 0;
            return;
        }
        if (continuation_ > 0 && byte >= 0x80 && byte <= 0xBF) {
            --continuation_;
            out += static_cast<char>(byte);
            return;
        }
        continuation_ = utf8_ ? continuationsAfter(byte) : 0;
        if (byte == esc) {
            held_.assign(1, static_cast<char>(byte));
            state_ = State::escape;
        } else if (byte == dcs || byte == osc) {
            out += static_cast<char>(byte);
            inString_ = true;
        } else if (byte == csi) {
            held_.assign(1, static_cast<char>(byte));
            parameter_ = 0;
            parametersFrom_ = 1;
            state_ = State::sequence;
        } else {
            out += static_cast<char>(byte);
        }
        return;
    case State::escape:
        // libtermkey reads an Esc as Alt on the key that follows it, so an
        // 8-bit introducer after it starts a sequence of its own, which the
        // Esc joins as it joins "ESC [".
        if (byte == '[' || byte == csi) {
            held_ += static_cast<char>(byte);
            parameter_ = 0;
            parametersFrom_ = held_.size();
            state_ = State::sequence;
            return;
        }
        // An Esc before a sequence goes or stays with it: given on alone,
        // libtermkey would join it to what follows a dropped sequence.
        if (byte == esc && held_.size() < longestSequence) {
            held_ += static_cast<char>(byte);
            return;
        }
        // "ESC ]" and "ESC P" open a string, after more Escs too, as
        // libtermkey reads the last Esc with what follows it; "ESC \\" ends
        // one.
        if (byte == ']' || byte == 'P' || (byte == '\\' && inString_)) {
            inString_ = byte != '\\';
            out += held_;
            out += static_cast<char>(byte);
            held_.clear();
            state_ = State::ground;
            return;
        }
        out += held_;
        held_.clear();
        state_ = State::ground;
        take(byte, out);
        return;
    case State::sequence:
        // In a string libtermkey looks for the string's end first. The
        // sequence cut short by it goes: where libtermkey was made to read
        // the string as keys, it would read the sequence on past the end.
        if (inString_ && (byte == st || (byte == '\\' && held_.back() == '\x1b'))) {
            if (byte == '\\') out += '\x1b';
            out += static_cast<char>(byte);
            held_.clear();
            dropped_ = false;
            inString_ = false;
            state_ = State::ground;
            return;
        }
        // libtermkey reads everything up to the final byte as the sequence,
        // control characters and all; so does this.
        if (isFinal(byte)) {
            endSequence(byte, out);
            return;
        }
        if (isIntermediate(byte)) dropped_ = true;
        // Only a ";" ends a parameter: libtermkey skips every other byte.
        if (byte >= '0' && byte <= '9') {
            if (parameter_ <= largestParameter) parameter_ = parameter_ * 10 + (byte - '0');
            if (parameter_ > largestParameter) dropped_ = true;
        } else if (byte == ';') {
            parameter_ = 0;
        }
        held_ += static_cast<char>(byte);
        if (held_.size() >= longestSequence) {
            held_.clear();
            state_ = State::dropping;
        }
        return;
    case State::raw:
        out += static_cast<char>(byte);
        if (--rawLeft_ == 0) state_ = State::ground;
        return;
    case State::dropping:
        if (isFinal(byte)) {
            dropped_ = false;
            state_ = State::ground;
        }
        return;
    }
}

}  // namespace zolt
