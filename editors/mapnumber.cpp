#include "editors/mapnumber.h"
#include "editors/editfield.h"
#include "editors/levelinfo.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr unsigned stepPause = 130;  // also the repeat rate of a held arrow

// Starts from the map stored at the moment of the click; 0 when it is no
// number.
void mapStep(int step) {
    long map = 0;
    if (!settings.mapNumber.toNumber(map)) map = 0;
    long next = map + step;
    const MapPanel& at = game().map;
    if (step < 0 ? map <= 1 : map >= game().mapCount) return;
    settings.mapNumber.clear();
    settings.mapNumber.appendNumber(next);
    gotoXY(at.column, at.row);
    writeText(settings.mapNumber);
    writeChar(' ');  // the second digit when the number shrinks
    showLevelInfo();
    pause(stepPause);
}
}  // namespace

void editMapNumber() {
    const MapPanel& at = game().map;
    editField(at.column, at.row, Field::mapNumber);
}

void mapStepDown() { mapStep(-1); }
void mapStepUp() { mapStep(+1); }

}  // namespace zolt
