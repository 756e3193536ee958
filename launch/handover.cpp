#include "launch/handover.h"
#include "platform/colors.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int slideSteps = 25;
constexpr unsigned slideStepMilliseconds = 20;
}  // namespace

void slideOut() {
    setBackground(black);
    // Lines are inserted at the cursor, so it must stand at the top.
    gotoXY(1, 1);
    // 25 steps of 20 ms pause for half a second in all.
    for (int step = 0; step < slideSteps; ++step) {
        insertLine();
        pause(slideStepMilliseconds);
    }
}

void returnToStartDir() { changeDirectory(startDir); }

void reportWhereNotFound(int started, const char* program) {
    Text<12> name(program);
    if (started != dosOk || interpreterFinds(name)) return;
    // Below what the interpreter said.
    if (cursorColumn() != 1) writeLineBreak();
    reportStartFailure(name, dosFileNotFound);
}

}  // namespace zolt
