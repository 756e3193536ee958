/*
 * Passes the mouse column to the only COM port row.
 */
#include "editors/comport.h"
#include "editors/digitrows.h"
#include "platform/mouse.h"

namespace zolt {

void chooseComPort() { chooseDigitAt(comPorts, 0, mouseCol); }

}  // namespace zolt
