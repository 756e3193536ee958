#pragma once
// DOSBox's own networking for the DOS network drivers started from the
// terminal: its IPX network over UDP for IPXSETUP.EXE, and for SERSETUP.EXE
// its modem, which dials TCP addresses, or its null-modem cable over TCP on
// the COM port chosen.

#include <string>
#include <vector>

namespace zolt {

// DOSBox's IPX tunnel, and where ZOLT looks on the LAN for the machine that
// serves it (beside it, so that no greeting reaches the tunnel).
constexpr int dosboxIpxPort = 2343;
constexpr int dosboxLookPort = dosboxIpxPort + 1;

struct DosboxNetwork {
    std::vector<std::string> settings;  // lines of a DOSBox configuration file
    std::vector<std::string> commands;  // DOS commands before the driver
    bool servesLan = false;             // the LAN is told while it runs
};

// What DOSBox needs for the driver of that name under the network start's
// settings (hostgame.h); answers dosOk, or networkFailed with the words of
// failureText() (a bad call number, no LAN), or dosOk with `left` set when
// the user left the look on the LAN.
int dosboxNetwork(const std::string& dosName, DosboxNetwork& network, bool& left);

}  // namespace zolt
