#pragma once
// The response file ZOLTCMD.TMP: every game parameter the settings call for,
// one parameter or parameter group per line, handed to the driver or the game
// as "@ZOLTCMD.TMP".

#include "platform/text.h"
#include "platform/textfile.h"

namespace zolt {

constexpr const char* responseFileName = "ZOLTCMD.TMP";
constexpr const char* responseFileTail = "@ZOLTCMD.TMP";

enum class StartKind { network, single };

// Rebuilt before every start and kept until the next one.
extern Text<255> paramLine;  // the enabled custom parameters, or empty
extern Text<17> dialString;  // the modem line's operand (network start)

// paramLine from the settings. The "-FILE" lines are written from the
// PWAD slots themselves, as many as their paths need.
void buildExtraLines();
void buildDialString();

// Writes the start's lines into the created file and closes it; answers the
// first error of its writes, 0 when every line is out.
int writeResponseFile(TextFile& file, StartKind start);

// The driver that the network start runs for the networking device.
const char* networkDriver();

}  // namespace zolt
