// The platform services on the simulated machine.
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/palette.h"
#include "platform/sim/machine.h"
#include "platform/sound.h"

#include <cctype>
#include <string>

namespace zolt {

// Nothing to do here: the machine prints straight from `video` when the script asks for a show.
void presentScreen() {}

// The query comes first because it passes time and lets the script deliver the keys that are then
// looked for. It throws ScriptEnded once nothing is left to wait for.
bool backendKeyAvailable() {
    machine().inputQuery(true);
    return machine().keyWaiting();
}

// Only looks at the buffer: no time passes and the script does not move.
bool backendKeyWaiting() { return machine().keyWaiting(); }

unsigned char backendReadKey() { return machine().waitForKey(); }
// Each query passes virtual time: asking again is the wait.
void backendWaitForKey() {}
void backendFlushKeys() { machine().flushKeys(); }
// Taking the break clears it, so one press is reported once.
bool backendBreakPressed() { return machine().takeBreak(); }

void backendFadeStarts(Fade direction) {
    machine().event(direction == Fade::in ? "fade in" : "fade out");
}

// The mask keeps the index within 256 entries: 256 wraps to 0.
void setDacEntry(int index, DacEntry entry) { machine().dac[index & 0xFF] = entry; }
DacEntry dacEntry(int index) { return machine().dac[index & 0xFF]; }
void waitRetrace() { machine().waitForRetrace(); }

// The clock counts microseconds; the division drops the remainder, so 1999 gives 1.
unsigned long pointerMilliseconds() { return static_cast<unsigned long>(machine().now() / 1000); }

// Without a driver, or with "/KEYB", the keyboard pointer answers the
// queries; a driver beside it reports the mouse to it.
bool mouseReset() {
    bool driver = machine().driverPresent();
    if (driver) {
        machine().resetPointer();
        machine().trace("pointer reset");
    }
    keyboardPointerReset(driver);
    return driver;
}

// Hides add up and shows take one off, stopping at 0: after two hides it takes two shows, but
// extra shows are not saved up.
void mouseShow() {
    if (machine().pointerHideLevel > 0) --machine().pointerHideLevel;
    if (keyboardPointerActive()) keyboardPointerShow();
    machine().trace("pointer show");
}

void mouseHide() {
    ++machine().pointerHideLevel;
    if (keyboardPointerActive()) keyboardPointerHide();
    machine().trace("pointer hide");
}

int pointerColumn() {
    machine().inputQuery(true);
    if (!keyboardPointerActive()) return machine().pointerColumn();
    if (machine().driverPresent()) followMouse(machine().pointerColumn(), machine().pointerRow());
    return keyboardPointerColumn();
}

int pointerRow() {
    machine().inputQuery(false);
    return keyboardPointerActive() ? keyboardPointerRow() : machine().pointerRow();
}

namespace {
bool button(bool right) {
    machine().inputQuery(false);
    bool mouse = machine().driverPresent() && machine().buttonDown(right);
    return keyboardPointerActive() ? keyboardPointerButton(right ? 1 : 0, mouse) : mouse;
}
}  // namespace

bool leftButton() { return button(false); }
bool rightButton() { return button(true); }

void mouseWindow(int minColumn, int minRow, int maxColumn, int maxRow) {
    if (machine().driverPresent()) machine().confinePointer(minColumn, minRow, maxColumn, maxRow);
    if (keyboardPointerActive()) keyboardPointerWindow(minColumn, minRow, maxColumn, maxRow);
}

// Sounds nothing: it prints an event and moves the clock. Widening before the multiplication keeps
// long durations from overflowing 32 bits.
void tone(unsigned hertz, unsigned milliseconds) {
    machine().event("tone " + std::to_string(hertz) + ' ' + std::to_string(milliseconds));
    machine().passTime(static_cast<std::uint64_t>(milliseconds) * 1000);
}

void pause(unsigned milliseconds) {
    machine().event("pause " + std::to_string(milliseconds));
    machine().passTime(static_cast<std::uint64_t>(milliseconds) * 1000);
}

Date today() {
    const MachineSetup& setup = machine().setup();
    return Date{setup.year, setup.month, setup.day};
}

void firstArgument(TextBase& argument) {
    const std::string& text = machine().setup().argument;
    argument.assign(text.data(), static_cast<int>(text.size()));
}

// Names match whatever their case, and an absent variable gives an empty value. The loop runs to
// the end, so the last of several matches wins.
void environmentValue(const char* name, TextBase& value) {
    std::string wanted(name);
    for (char& c : wanted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    value.clear();
    for (const auto& [variable, text] : machine().setup().environment) {
        std::string upper = variable;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == wanted) value.assign(text.data(), static_cast<int>(text.size()));
    }
}

// Leaves by exception, so the stack unwinds and the caller's next statement is not reached.
void exitProgram(int code) { throw ProgramExit{code}; }

}  // namespace zolt
