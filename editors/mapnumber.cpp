#include "editors/mapnumber.h"
#include "editors/editfield.h"
#include "editors/levelinfo.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr unsigned stepPause = 130;  // also the repeat rate of a held arrow

struct MapPosition {
    int column, row;
};

MapPosition mapPosition() {
    return gameIs("HEXEN.EXE") ? MapPosition{26, 8} : MapPosition{15, 10};
}

// Starts from the map stored at the moment of the click; 0 when it is no
// number.
void mapStep(int step) {
    long map = 0;
    if (!settings.mapNumber.toNumber(map)) map = 0;
    long next = map + step;
    if (step < 0 ? map <= 1 : map >= maxMap()) return;
    settings.mapNumber.clear();
    settings.mapNumber.appendNumber(next);
    MapPosition at = mapPosition();
    gotoXY(at.column, at.row);
    writeText(settings.mapNumber);
    writeChar(' ');  // the second digit when the number shrinks
    showLevelInfo();
    pause(stepPause);
}
}  // namespace

void editMapNumber() {
    MapPosition at = mapPosition();
    editField(at.column, at.row, Field::mapNumber);
}

void mapStepDown() { mapStep(-1); }
void mapStepUp() { mapStep(+1); }

}  // namespace zolt
