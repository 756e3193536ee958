#pragma once
// What ZOLT asks the terminal at the start, in one go, so that a terminal
// that answers costs one round trip and one that answers nothing the wait
// once.

namespace zolt {

struct TerminalAnswers {
    bool palette = false;     // it answered a palette colour query
    bool decodesUtf8 = true;  // a two-byte character took one cell
};

// Asks what is wanted, then the device attributes, which every terminal
// answers, and so ends the wait (500 ms at most). The terminal must be
// started; what the question about UTF-8 writes is on the screen until it
// is drawn.
TerminalAnswers askTerminal(bool askUtf8, bool askPalette);

}  // namespace zolt
