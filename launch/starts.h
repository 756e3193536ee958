#pragma once

namespace zolt {

// The two starts: the network driver ("Start Game") or the game itself
// ("Start Single") with "@ZOLTCMD.TMP", and the main screen back afterwards
// exactly as it was.

// "Start Game" with the modem set to dial and no number: a warning tone.
void dialWarning();
// Both want paramLine built (buildExtraLines) first.
void networkStart();
void singleStart();
// For an end that comes in the middle of a start: removes the response
// file the start made, if it is still there.
void removeUnfinishedResponseFile();

}  // namespace zolt
