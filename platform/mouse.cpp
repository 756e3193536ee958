/*
 * Turns the 0-based pointer position into shared 1-based coordinates that hit tests compare, so
 * readMouseCell must run before pointerIn.
 */
#include "platform/mouse.h"

namespace zolt {

unsigned char mouseCol, mouseRow;

void readMouseCell() {
    mouseCol = static_cast<unsigned char>(pointerColumn() + 1);
    mouseRow = static_cast<unsigned char>(pointerRow() + 1);
}

bool pointerIn(const Area& area) {
    return mouseCol >= area.firstColumn && mouseCol <= area.lastColumn &&
           mouseRow >= area.firstRow && mouseRow <= area.lastRow;
}

}  // namespace zolt
