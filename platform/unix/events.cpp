#include "platform/unix/events.h"
#include "platform/backend.h"
#include "platform/endrequest.h"
#include "platform/keyboardpointer.h"
#include "platform/posix/listing.h"
#include "platform/unix/input.h"
#include "platform/unix/present.h"
#include "platform/unix/terminal.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace zolt {

namespace {
// A polling loop that has asked this many times with nothing taken in,
// nothing drawn and no time waited for cannot change by itself: it sleeps
// until input comes or a report held back is due. A held button whose action
// pauses or draws thus repeats at once after each pause.
constexpr int idleQueries = 16;
int unchangedQueries = 0;
// How often a sleeping poll looks again while the keyboard pointer holds a
// button or keys it has still to act on.
constexpr long long keyHoldCheckMicroseconds = 1000;
// How long the rest of a sequence may take after its first bytes, such as an
// Esc: longer than any terminal takes, too short for a user to notice.
constexpr int sequenceWaitMilliseconds = 10;

TerminalEvents events;
std::unique_ptr<InputParser> parser;

// The interrupt key is Ctrl-Break until the program has named its orderly
// end; as on a PC, Ctrl-Break also leaves a 0000h word in the buffer.
void interrupt() {
    if (orderlyEnd() != nullptr) {
        events.keys.push_back(27);
        return;
    }
    events.breakPressed = true;
    events.keys.push_back(0);
    events.keys.push_back(0);
}

// Nothing typed while the screen cannot be shown reaches the program later.
void takeHeld(const InputEvent& event) {
    static bool ending = false;  // the end itself may look at input again
    bool escape = event.kind == InputEvent::key && event.count == 1 && event.bytes[0] == 27;
    if ((escape || event.kind == InputEvent::interrupt) && !ending) {
        ending = true;
        endWhileHidden(event.kind == InputEvent::interrupt);
    }
    if (event.kind == InputEvent::mouse && event.report.action == MouseReport::release)
        events.mouse.report(event.report);
    if (event.kind == InputEvent::suspend) {
        suspendTerminal();
        repaintScreen();
    }
}

void take(const InputEvent& event) {
    if (events.held) {
        takeHeld(event);
        return;
    }
    switch (event.kind) {
    case InputEvent::key:
        for (int i = 0; i < event.count; ++i) events.keys.push_back(event.bytes[i]);
        break;
    case InputEvent::mouse: events.mouse.report(event.report); break;
    case InputEvent::interrupt: interrupt(); break;
    case InputEvent::suspend:
        suspendTerminal();
        repaintScreen();
        break;
    case InputEvent::paletteReply: events.paletteReplied = true; break;
    case InputEvent::deviceReply: events.deviceReplied = true; break;
    case InputEvent::positionReply: events.positionColumn = event.count; break;
    }
}

bool waitReadable(int milliseconds, bool& signalled) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signalDescriptor(), POLLIN, 0}};
    if (poll(watched, 2, milliseconds) <= 0) return false;
    signalled = (watched[1].revents & POLLIN) != 0;
    return (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void takeSignals() {
    for (;;) {
        switch (takeSignal()) {
        case TerminalSignal::none: return;
        case TerminalSignal::resized: repaintScreen(); break;
        case TerminalSignal::resumed:
            retakeTerminal();
            repaintScreen();
            break;
        case TerminalSignal::stopRequested:
            suspendTerminal();
            repaintScreen();
            break;
        case TerminalSignal::endRequested: endOnSignal(endRequestSignal());
        }
    }
}

void readBytes() {
    char buffer[4096];
    int room = static_cast<int>(std::min(parser->room(), sizeof buffer));
    int got = readTerminal(buffer, room);
    // Readable with nothing to read: the terminal has hung up.
    if (got == 0 && room > 0) raise(SIGHUP);
    parser->push(buffer, static_cast<size_t>(got));
}

void parseAll() {
    InputEvent event;
    for (;;) {
        InputParser::Result result = parser->next(event);
        if (result == InputParser::event) {
            take(event);
            continue;
        }
        if (result == InputParser::empty) return;
        bool signalled = false;
        if (waitReadable(sequenceWaitMilliseconds, signalled)) {
            readBytes();
        } else if (parser->forceNext(event)) {
            take(event);
        }
        if (signalled) takeSignals();
    }
}
}  // namespace

TerminalEvents& terminalEvents() { return events; }

void startEvents(const char* terminalName, bool utf8) {
    parser = std::make_unique<InputParser>(terminalName, utf8);
}

void expectPositionReport(bool expected) { parser->expectPosition(expected); }

void takeInput(int milliseconds) {
    bool signalled = false;
    bool readable = waitReadable(milliseconds, signalled);
    if (signalled) takeSignals();
    if (readable) {
        readBytes();
        parseAll();
    }
    if (readable || signalled) unchangedQueries = 0;
}

long long nowMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void waitUntil(long long deadline) {
    events.mouse.stopPolling(nowMicroseconds());
    unchangedQueries = 0;
    for (;;) {
        presentScreen();
        long long left = deadline - nowMicroseconds();
        if (left <= 0) return;
        takeInput(static_cast<int>((left + 999) / 1000));
    }
}

void pollInput() {
    directoryActionEnded();
    long long written = screenBytesWritten();
    presentScreen();
    if (screenBytesWritten() != written) unchangedQueries = 0;
    takeInput(0);
    if (!events.keys.empty() || ++unchangedQueries < idleQueries) return;
    long long now = nowMicroseconds();
    long long due = events.mouse.dueAt(now);
    // A key that holds the keyboard pointer's button is let go by time.
    if (keyboardPointerBusy() && (due < 0 || due > now + keyHoldCheckMicroseconds))
        due = now + keyHoldCheckMicroseconds;
    if (due >= 0 && due <= now) return;
    takeInput(due < 0 ? -1 : static_cast<int>((due - now + 999) / 1000));
}

void sleepUntilKey() {
    directoryActionEnded();
    events.mouse.stopPolling(nowMicroseconds());
    while (events.keys.empty()) {
        presentScreen();
        takeInput(-1);
    }
}

}  // namespace zolt
