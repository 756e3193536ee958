#pragma once

namespace zolt {

// The IPX panel's entries: the port number and the number of players.
void editIpxPort();
void editPlayers();

}  // namespace zolt
