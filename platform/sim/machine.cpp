#include "platform/sim/machine.h"
#include "platform/cp437.h"
#include "platform/keyboardpointer.h"
#include "platform/posix/listing.h"
#include "platform/vgadac.h"
#include "platform/video.h"

#include <algorithm>
#include <cstdio>

namespace zolt {

namespace {
SimMachine* attached = nullptr;

constexpr std::uint64_t queryMicroseconds = 100;
constexpr std::uint64_t retracesPerSecond = 70;

std::uint64_t holdMicroseconds(const ScriptCommand& command) {
    return static_cast<std::uint64_t>(command.milliseconds) * 1000;
}
}  // namespace

SimMachine& machine() { return *attached; }
// Each run starts on a machine of its own, in no keyboard mode yet; the
// pointer of the run before stays as it was until then.
void attachMachine(SimMachine* machine) {
    attached = machine;
    if (machine != nullptr) stopKeyboardPointer();
}
bool machineAttached() { return attached != nullptr; }

SimMachine::SimMachine(const Script& script, std::ostream& events, EventObserver observer,
                       EventObserver trace)
    : setup_(script.setup), pending_(script.commands.begin(), script.commands.end()),
      events_(events), observer_(std::move(observer)), trace_(std::move(trace)) {
    for (int i = 0; i < dacEntries; ++i) dac[i] = vgaStartEntry(i);
    clearVideo();
    resetPointer();
    applyLeadingInput();
}

// The machine starts as after a mode set: blank, light grey on black, the
// cursor at the top left.
void SimMachine::clearVideo() {
    for (auto& row : video.cells)
        for (Cell& cell : row) cell = Cell{' ', 0x07};
    video.cursorColumn = 0;
    video.cursorRow = 0;
    video.cursorShape = cursorUnderline;
}

// Keys typed and Ctrl-Break pressed before the program reads any input are
// there from its start; everything else waits for its first input query.
void SimMachine::applyLeadingInput() {
    while (keys_.empty() && !pending_.empty() &&
           (pending_.front().kind == ScriptCommand::keys ||
            pending_.front().kind == ScriptCommand::ctrlBreak))
        advanceOne();
}

bool SimMachine::holding() const {
    return active_ && now_ < startedAt_ + holdMicroseconds(current_);
}

// A click or wait starts the moment the script reaches it: the pointer moves
// to the cell and the button goes down together.
void SimMachine::start(const ScriptCommand& command) {
    active_ = true;
    current_ = command;
    startedAt_ = now_;
    if (command.kind == ScriptCommand::click) {
        pointerColumn_ = std::clamp(command.column - 1, minColumn_, maxColumn_);
        pointerRow_ = std::clamp(command.row - 1, minRow_, maxRow_);
    }
}

// Applies commands until one must wait: a click or wait to come, or typed
// keys that the program (or the keyboard pointer) has not acted on yet.
void SimMachine::advanceScript() {
    while (keys_.empty() && !active_ && !keyboardPointerBusy() && !pending_.empty()) advanceOne();
}

void SimMachine::advanceOne() {
    ScriptCommand command = pending_.front();
    pending_.pop_front();
    switch (command.kind) {
    case ScriptCommand::keys:
        keys_.insert(keys_.end(), command.typed.begin(), command.typed.end());
        break;
    case ScriptCommand::ctrlBreak:
        pressBreak();
        break;
    case ScriptCommand::show:
        printScreen();
        break;
    case ScriptCommand::pointer:
        printPointer();
        break;
    case ScriptCommand::click:
    case ScriptCommand::wait:
        start(command);
        break;
    }
}

void SimMachine::inputQuery(bool passStarts) {
    directoryActionEnded();
    now_ += queryMicroseconds;
    if (active_ && !holding()) active_ = false;
    if (passStarts) advanceScript();
    if (keys_.empty() && !active_ && !keyboardPointerBusy() && pending_.empty()) throw ScriptEnded{};
}

unsigned char SimMachine::waitForKey() {
    for (;;) {
        inputQuery(true);
        if (!keys_.empty()) return takeKey();
        // Nothing to read: the time of the click or wait in progress passes.
        if (active_) now_ = std::max(now_, startedAt_ + holdMicroseconds(current_));
    }
}

unsigned char SimMachine::takeKey() {
    unsigned char key = keys_.front();
    keys_.pop_front();
    return key;
}

void SimMachine::runOutsideProgram() {
    if (active_ && current_.kind == ScriptCommand::click)
        now_ = std::max(now_, startedAt_ + holdMicroseconds(current_));
}

// As on a PC: Ctrl-Break also leaves a 0000h word in the buffer.
void SimMachine::pressBreak() {
    breakPending_ = true;
    keys_.push_back(0);
    keys_.push_back(0);
}

bool SimMachine::takeBreak() {
    bool pressed = breakPending_;
    breakPending_ = false;
    return pressed;
}

bool SimMachine::buttonDown(bool right) const {
    return setup_.mouseDriver && current_.kind == ScriptCommand::click && holding() &&
           current_.rightButton == right;
}

void SimMachine::resetPointer() {
    minColumn_ = 0, minRow_ = 0, maxColumn_ = 79, maxRow_ = 24;
    pointerColumn_ = 40;
    pointerRow_ = 12;
    pointerHideLevel = 1;
}

void SimMachine::confinePointer(int minColumn, int minRow, int maxColumn, int maxRow) {
    minColumn_ = minColumn, minRow_ = minRow, maxColumn_ = maxColumn, maxRow_ = maxRow;
    pointerColumn_ = std::clamp(pointerColumn_, minColumn_, maxColumn_);
    pointerRow_ = std::clamp(pointerRow_, minRow_, maxRow_);
}

void SimMachine::waitForRetrace() {
    std::uint64_t next = now_ * retracesPerSecond / 1000000 + 1;
    now_ = (next * 1000000 + retracesPerSecond - 1) / retracesPerSecond;
}

void SimMachine::event(const std::string& line) {
    events_ << line << '\n';
    if (observer_) observer_(line);
}

void SimMachine::trace(const std::string& line) {
    if (trace_) trace_(line);
}

// The screen as the display shows it: with the keyboard pointer.
void SimMachine::printScreen() {
    events_ << "screen\n";
    Video shown = video;
    int pointer = keyboardPointerCell();
    if (pointer >= 0) {
        Cell& cell = shown.cells[pointer / screenColumns][pointer % screenColumns];
        cell = pointerLook(cell);
    }
    for (int row = 0; row < screenRows; ++row) {
        std::string line;
        for (int column = 0; column < screenColumns; ++column) {
            char utf8[3];
            int size = cp437ToUtf8(shown.cells[row][column].character, utf8);
            line.append(utf8, size);
        }
        events_ << line << '\n';
    }
    for (int row = 0; row < screenRows; ++row) {
        char line[2 * screenColumns + 1];
        for (int column = 0; column < screenColumns; ++column)
            std::snprintf(line + 2 * column, 3, "%02X", shown.cells[row][column].attribute);
        events_ << line << '\n';
    }
}

void SimMachine::printPointer() {
    int pointer = keyboardPointerCell();
    if (pointer < 0) {
        event("pointer hidden");
        return;
    }
    event("pointer " + std::to_string(pointer % screenColumns + 1) + ' ' +
          std::to_string(pointer / screenColumns + 1));
}

void SimMachine::showRemaining() {
    for (const ScriptCommand& command : pending_)
        if (command.kind == ScriptCommand::show) printScreen();
    pending_.clear();
}

}  // namespace zolt
