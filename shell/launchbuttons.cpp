/*
 * Wraps each program start in a function without arguments, the shape of the hit map's run
 * pointer; dosShellButton is there to supply startDir.
 */
#include "shell/launchbuttons.h"
#include "launch/outside.h"
#include "launch/responsefile.h"
#include "launch/starts.h"
#include "platform/mouse.h"
#include "settings/state.h"

namespace zolt {

void startGameButton() {
    dialWarning();
    buildExtraLines();
    networkStart();
    mouseReset();
    mouseShow();
}

void startSingleButton() {
    buildExtraLines();
    singleStart();
    mouseReset();
    mouseShow();
}

void dosShellButton() { dosShell(startDir); }

}  // namespace zolt
