#include "platform/unix/probe.h"
#include "platform/unix/events.h"
#include "platform/unix/terminal.h"

#include <string>

namespace zolt {

namespace {
// One "é" in UTF-8 at the top left, then where the cursor stands: column 2
// where the terminal decodes UTF-8, 3 where it takes each byte as a character.
constexpr char utf8Question[] = "\x1b[5;1H\xC3\xA9\x1b[6n";
constexpr char paletteQuestion[] = "\x1b]4;1;?\x1b\\";
// Terminals answer in order: the answer to this one ends the wait.
constexpr char deviceQuestion[] = "\x1b[c";
constexpr long long replyWaitMicroseconds = 500000;
}  // namespace

TerminalAnswers askTerminal(bool askUtf8, bool askPalette) {
    TerminalAnswers answers;
    if (!askUtf8 && !askPalette) return answers;
    std::string questions;
    if (askUtf8) questions += utf8Question;
    if (askPalette) questions += paletteQuestion;
    questions += deviceQuestion;
    TerminalEvents& events = terminalEvents();
    expectPositionReport(askUtf8);
    writeTerminal(questions);
    long long deadline = nowMicroseconds() + replyWaitMicroseconds;
    auto answered = [&] {
        return events.deviceReplied ||
               ((!askPalette || events.paletteReplied) && (!askUtf8 || events.positionColumn > 0));
    };
    while (!answered()) {
        long long left = deadline - nowMicroseconds();
        if (left <= 0) break;
        takeInput(static_cast<int>((left + 999) / 1000));
    }
    expectPositionReport(false);
    answers.palette = events.paletteReplied;
    // A terminal that did not say where the cursor went is taken at its word:
    // the locale's.
    if (askUtf8 && events.positionColumn > 2) answers.decodesUtf8 = false;
    return answers;
}

}  // namespace zolt
