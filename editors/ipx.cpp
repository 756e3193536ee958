/*
 * Opens the typed entries for port and player count.
 */
#include "editors/ipx.h"
#include "editors/editfield.h"

namespace zolt {

void editIpxPort() { editField(Field::ipxPort); }
void editPlayers() { editField(Field::players); }

}  // namespace zolt
