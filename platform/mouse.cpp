#include "platform/mouse.h"

namespace zolt {

unsigned char mouseCol, mouseRow;

void readMouseCell() {
    mouseCol = static_cast<unsigned char>(pointerColumn() + 1);
    mouseRow = static_cast<unsigned char>(pointerRow() + 1);
}

}  // namespace zolt
