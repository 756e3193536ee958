#pragma once
// The simulated machine: an in-memory screen and palette, a mouse and keyboard
// driven by a script over a virtual clock, and a record of what the program
// did (tones, pauses, fades, programs run), printed as it happens.

#include "platform/palette.h"
#include "platform/sim/script.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>

namespace zolt {

// Thrown by the machine to take the program off it: at its exit, or when it
// waits for input after the script has ended.
struct ProgramExit {
    int code;
};
struct ScriptEnded {};

// Told of every event line as it is printed, with the screen as it is then.
using EventObserver = std::function<void(const std::string& event)>;

class SimMachine {
public:
    SimMachine(const Script& script, std::ostream& events, EventObserver observer = nullptr,
               EventObserver trace = nullptr);

    // Every query of the mouse or keyboard passes 100 us of virtual time. The
    // script goes on only at queries that start a polling pass (the pointer
    // column and the keyboard), so that the column and row of one pass always
    // belong to the same click.
    void inputQuery(bool passStarts);
    // Blocks, as a key read does: time goes on until the script gives a key.
    unsigned char waitForKey();
    bool keyWaiting() const { return !keys_.empty(); }
    void flushKeys() { keys_.clear(); }
    bool takeBreak();
    // Ctrl-Break at once, wherever the program is (a test's observer).
    void pressBreak();

    bool driverPresent() const { return setup_.mouseDriver; }
    bool buttonDown(bool right) const;
    int pointerColumn() const { return pointerColumn_; }
    int pointerRow() const { return pointerRow_; }
    void resetPointer();
    void confinePointer(int minColumn, int minRow, int maxColumn, int maxRow);
    int pointerHideLevel = 1;  // visible at 0

    void passTime(std::uint64_t microseconds) { now_ += microseconds; }
    std::uint64_t now() const { return now_; }
    // An outside program takes the time the user takes to let go of the
    // button that started it.
    void runOutsideProgram();
    void waitForRetrace();

    DacEntry dac[dacEntries];
    const MachineSetup& setup() const { return setup_; }
    // Prints one event line ("tone 500 500", "fade in", ...).
    void event(const std::string& line);
    // Tells the trace observer alone, when there is one: what a test may
    // watch but the event lines do not print ("pointer hide", "pointer show").
    void trace(const std::string& line);

    // After the program has ended: the shows still in the script.
    void showRemaining();

private:
    void clearVideo();
    void applyLeadingInput();
    void advanceScript();
    void advanceOne();
    void start(const ScriptCommand& command);
    unsigned char takeKey();
    bool holding() const;
    void printScreen();
    void printPointer();

    MachineSetup setup_;
    std::deque<ScriptCommand> pending_;
    std::ostream& events_;
    EventObserver observer_;
    EventObserver trace_;
    std::uint64_t now_ = 0;
    std::deque<unsigned char> keys_;
    bool breakPending_ = false;

    // The click or wait in progress.
    bool active_ = false;
    ScriptCommand current_{};
    std::uint64_t startedAt_ = 0;

    int pointerColumn_ = 0, pointerRow_ = 0;
    int minColumn_ = 0, minRow_ = 0, maxColumn_ = 79, maxRow_ = 24;
};

// The machine the sim backend works on while a scenario runs.
SimMachine& machine();
void attachMachine(SimMachine* machine);
// Whether a scenario runs: the readers tested on their own run without one.
bool machineAttached();

}  // namespace zolt
