#include "editors/ipx.h"
#include "editors/editfield.h"

void editIpxPort() { editField(Field::ipxPort); }
void editPlayers() { editField(Field::players); }
