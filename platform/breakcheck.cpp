/*
 * Ends the program on Ctrl-Break, but only while the shared flag breakChecking is on; the checks
 * act only when called.
 */
#include "platform/breakcheck.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/keyboardpointer.h"
#include "platform/screen.h"

namespace zolt {

namespace {
bool breakChecking = true;
}

void setBreakChecking(bool on) {
    if (!on) checkBreakWhileOn();
    breakChecking = on;
}

void checkBreakWhileOn() {
    if (breakChecking) checkBreak();
}

void checkBreak() {
    // The backend is asked first because asking uses up the key press: one found while checking is
    // off is dropped, not kept for later.
    if (!backendBreakPressed() || !breakChecking) return;
    breakChecking = false;  // the message itself is a screen operation
    backendFlushKeys();
    pointerFlushKeys();
    writeText("^C");
    writeLineBreak();
    exitProgram(255);
}

}  // namespace zolt
