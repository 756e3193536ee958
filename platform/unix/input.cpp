#include "platform/unix/input.h"
#include "platform/cp437.h"

#include <cstring>
#include <termkey.h>

namespace zolt {

namespace {
constexpr unsigned char extended = 0;

struct SymbolKey {
    TermKeySym symbol;
    unsigned char first, second;  // the BIOS bytes; second 0 when there is one
    int count;
};

// Find and Select are what several terminals send for Home and End (CSI 1~
// and CSI 4~); Del (7Fh) is what most send for Backspace.
constexpr SymbolKey symbolKeys[] = {
    {TERMKEY_SYM_BACKSPACE, 8, 0, 1},  {TERMKEY_SYM_DEL, 8, 0, 1},
    {TERMKEY_SYM_TAB, 9, 0, 1},        {TERMKEY_SYM_ENTER, 13, 0, 1},
    {TERMKEY_SYM_ESCAPE, 27, 0, 1},    {TERMKEY_SYM_SPACE, 32, 0, 1},
    {TERMKEY_SYM_UP, extended, 72, 2}, {TERMKEY_SYM_DOWN, extended, 80, 2},
    {TERMKEY_SYM_LEFT, extended, 75, 2}, {TERMKEY_SYM_RIGHT, extended, 77, 2},
    {TERMKEY_SYM_HOME, extended, 71, 2}, {TERMKEY_SYM_FIND, extended, 71, 2},
    {TERMKEY_SYM_END, extended, 79, 2},  {TERMKEY_SYM_SELECT, extended, 79, 2},
    {TERMKEY_SYM_PAGEUP, extended, 73, 2}, {TERMKEY_SYM_PAGEDOWN, extended, 81, 2},
    {TERMKEY_SYM_INSERT, extended, 82, 2}, {TERMKEY_SYM_DELETE, extended, 83, 2},
    {TERMKEY_SYM_BEGIN, extended, 76, 2},
};

// F1-F10 have scan codes 59-68; F11 and F12 came later, at 133 and 134.
unsigned char functionKeyScanCode(int number) {
    if (number >= 1 && number <= 10) return static_cast<unsigned char>(58 + number);
    if (number == 11) return 133;
    if (number == 12) return 134;
    return 0;
}

// The terminfo entries of xterm and its kin name "CSI <" as the mouse key,
// which makes libtermkey read SGR reports as old three-byte ones; its own CSI
// driver reads both kinds right.
const char* withoutMouseKey(const char* name, const char* value, void*) {
    return std::strcmp(name, "key_mouse") == 0 ? nullptr : value;
}

void setKey(InputEvent& event, unsigned char first, unsigned char second, int count) {
    event.kind = InputEvent::key;
    event.bytes[0] = first;
    event.bytes[1] = second;
    event.count = count;
}

bool fromCharacter(const TermKeyKey& key, bool utf8, InputEvent& event) {
    long point = key.code.codepoint;
    // Ctrl-Alt with a character has no key code on the PC; it is also how a
    // single-byte C1 control reads.
    constexpr int ctrlAlt = TERMKEY_KEYMOD_CTRL | TERMKEY_KEYMOD_ALT;
    if ((key.modifiers & ctrlAlt) == ctrlAlt) return false;
    if ((key.modifiers & TERMKEY_KEYMOD_CTRL) != 0 && point >= 0x40 && point < 0x80) {
        unsigned char control = static_cast<unsigned char>(point & 0x1F);
        if (control == 3 || control == 0x1C) event.kind = InputEvent::interrupt;
        else if (control == 26) event.kind = InputEvent::suspend;
        else setKey(event, control, 0, 1);
        return true;
    }
    unsigned char code;
    if (point < 0x80) code = static_cast<unsigned char>(point);
    else if (!utf8) return false;
    else if (!unicodeToCp437(static_cast<unsigned long>(point), code)) return false;
    setKey(event, code, 0, 1);
    return true;
}

// libtermkey may leave a number outside its enumerations in a key's type and
// symbol ("CSI ? 1 ; 2 C", "CSI ; 2 u"); they are read as plain numbers.
int rawNumber(const void* field) {
    int number;
    std::memcpy(&number, field, sizeof number);
    return number;
}

// Shift-Tab (CSI Z) is the PC's extended key with scan code 15.
bool fromSymbol(const TermKeyKey& key, InputEvent& event) {
    int sym = rawNumber(&key.code.sym);
    if (sym == TERMKEY_SYM_TAB && (key.modifiers & TERMKEY_KEYMOD_SHIFT) != 0) {
        setKey(event, extended, 15, 2);
        return true;
    }
    for (const SymbolKey& symbol : symbolKeys) {
        if (symbol.symbol == sym) {
            setKey(event, symbol.first, symbol.second, symbol.count);
            return true;
        }
    }
    return false;
}

bool fromFunction(const TermKeyKey& key, InputEvent& event) {
    unsigned char scanCode = functionKeyScanCode(key.code.number);
    if (scanCode == 0) return false;
    setKey(event, extended, scanCode, 2);
    return true;
}

// libtermkey numbers buttons 1 left, 2 middle, 3 right, 4 and 5 the wheel; a
// release without a number is the old protocol's, or motion with no button.
bool fromMouse(TermKey* termkey, const TermKeyKey& key, InputEvent& event) {
    TermKeyMouseEvent action;
    int button, line, column;
    termkey_interpret_mouse(termkey, &key, &action, &button, &line, &column);
    MouseReport report{MouseReport::press, -1, column - 1, line - 1};
    if (button == 1) report.button = 0;
    else if (button == 3) report.button = 1;
    else if (button != 0) return false;
    switch (action) {
    case TERMKEY_MOUSE_PRESS: report.action = MouseReport::press; break;
    case TERMKEY_MOUSE_DRAG: report.action = MouseReport::drag; break;
    case TERMKEY_MOUSE_RELEASE: report.action = MouseReport::release; break;
    default: return false;
    }
    if (report.button < 0 && report.action != MouseReport::release) return false;
    event.kind = InputEvent::mouse;
    event.report = report;
    return true;
}

// Answers to "OSC 4 ; n ; ?" and to DA1 "CSI c" ("CSI ? ... c").
bool fromReply(TermKey* termkey, const TermKeyKey& key, InputEvent& event) {
    if (key.type == TERMKEY_TYPE_OSC) {
        const char* text = nullptr;
        termkey_interpret_string(termkey, &key, &text);
        if (text == nullptr || std::strncmp(text, "4;", 2) != 0) return false;
        event.kind = InputEvent::paletteReply;
        return true;
    }
    long arguments[16];
    std::size_t count = 16;
    unsigned long command = 0;
    if (termkey_interpret_csi(termkey, &key, arguments, &count, &command) != TERMKEY_RES_KEY)
        return false;
    if (command != (('?' << 8) | 'c')) return false;
    event.kind = InputEvent::deviceReply;
    return true;
}

// The answer to "CSI 6 n": "CSI row ; column R", the form of a modified F3,
// whose modifiers are the column less one, or a position of libtermkey's
// own. A key of a kind libtermkey never set reads as position 0 and is no
// answer.
bool fromPosition(TermKey* termkey, const TermKeyKey& key, InputEvent& event) {
    int line = 0, column = 0;
    if (key.type == TERMKEY_TYPE_FUNCTION) {
        if (key.code.number != 3 || key.modifiers == 0) return false;
        column = key.modifiers + 1;
    } else if (termkey_interpret_position(termkey, &key, &line, &column) != TERMKEY_RES_KEY) {
        return false;
    }
    if (column < 1) return false;
    event.kind = InputEvent::positionReply;
    event.count = column;
    return true;
}

// libtermkey answers some sequences ("CSI ? A") with a key whose type it never
// sets; a key starts as a cursor position report, a kind the program ignores.
TermKeyKey blankKey() {
    TermKeyKey key;
    std::memset(&key, 0, sizeof key);
    key.type = TERMKEY_TYPE_POSITION;
    return key;
}

bool translate(TermKey* termkey, bool utf8, bool expectPosition, const TermKeyKey& key,
               InputEvent& event) {
    if (expectPosition && rawNumber(&key.type) == TERMKEY_TYPE_FUNCTION &&
        fromPosition(termkey, key, event))
        return true;
    switch (rawNumber(&key.type)) {
    case TERMKEY_TYPE_UNICODE: return fromCharacter(key, utf8, event);
    case TERMKEY_TYPE_KEYSYM: return fromSymbol(key, event);
    case TERMKEY_TYPE_FUNCTION: return fromFunction(key, event);
    case TERMKEY_TYPE_MOUSE: return fromMouse(termkey, key, event);
    case TERMKEY_TYPE_OSC:
    case TERMKEY_TYPE_UNKNOWN_CSI: return fromReply(termkey, key, event);
    case TERMKEY_TYPE_POSITION: return fromPosition(termkey, key, event);
    default: return false;
    }
}
}  // namespace

InputParser::InputParser(const char* terminal, bool utf8) : utf8_(utf8), filter_(utf8) {
    termkey_ = termkey_new_abstract(terminal != nullptr ? terminal : "xterm",
                                    (utf8 ? TERMKEY_FLAG_UTF8 : TERMKEY_FLAG_RAW) |
                                        TERMKEY_FLAG_CONVERTKP | TERMKEY_FLAG_NOSTART);
    termkey_hook_terminfo_getstr(termkey_, withoutMouseKey, nullptr);
    termkey_set_buffer_size(termkey_, bufferSize);
    termkey_start(termkey_);
}

InputParser::~InputParser() { termkey_destroy(termkey_); }

// Room is kept for a sequence the filter may let go at once.
std::size_t InputParser::room() const {
    std::size_t free = termkey_get_buffer_remaining(termkey_);
    return free > SequenceFilter::longestSequence ? free - SequenceFilter::longestSequence : 0;
}

void InputParser::pushFiltered(const std::string& bytes) {
    if (!bytes.empty()) termkey_push_bytes(termkey_, bytes.data(), bytes.size());
}

void InputParser::push(const char* bytes, std::size_t count) {
    std::string passed;
    filter_.filter(bytes, count, passed);
    pushFiltered(passed);
}

InputParser::Result InputParser::next(InputEvent& event) {
    if (!forced_.empty()) {
        event = forced_.front();
        forced_.pop_front();
        return InputParser::event;
    }
    for (;;) {
        TermKeyKey key = blankKey();
        TermKeyResult result = termkey_getkey(termkey_, &key);
        if (result == TERMKEY_RES_AGAIN) {
            // A buffer full of the start of one sequence can never complete:
            // take it as it stands, so that reading goes on.
            if (room() > 0) return incomplete;
            if (forceNext(event)) return InputParser::event;
            continue;
        }
        if (result != TERMKEY_RES_KEY) return filter_.holding() ? incomplete : empty;
        if (translate(termkey_, utf8_, expectPosition_, key, event)) return InputParser::event;
    }
}

bool InputParser::forceNext(InputEvent& event) {
    std::string held;
    filter_.flush(held);
    pushFiltered(held);
    InputEvent taken;
    for (TermKeyKey key = blankKey(); termkey_getkey_force(termkey_, &key) == TERMKEY_RES_KEY;
         key = blankKey())
        if (translate(termkey_, utf8_, expectPosition_, key, taken)) forced_.push_back(taken);
    return next(event) == InputParser::event;
}

}  // namespace zolt
