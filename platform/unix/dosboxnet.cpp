#include "platform/unix/dosboxnet.h"
#include "platform/files.h"
#include "platform/hostgame.h"
#include "platform/posix/netaddress.h"
#include "platform/posix/rendezvous.h"
#include "platform/posix/standin.h"
#include "platform/programs.h"

#include <strings.h>

namespace zolt {

namespace {
std::string text(const TextBase& value) { return std::string(value.data(), value.length()); }

std::string serialSetting(const std::string& device) {
    std::string port = networkCall.comPort.isEmpty() ? "1" : text(networkCall.comPort);
    return "serial" + port + "=" + device;
}

int refused(const std::string& words) {
    failureText() = words;
    return networkFailed;
}

// The first of those looking on the LAN serves the tunnel; the others
// connect to the machine that answered.
int ipxNetwork(DosboxNetwork& network, bool& left) {
    network.settings = {"[ipx]", "ipx=true"};
    LanLook look = lookOnLan(dosboxLookPort, screenWaiting());
    endWaiting();
    if (look.side == Side::left) left = true;
    if (look.side == Side::failed) return refused(look.problem);
    if (look.side == Side::serve) {
        network.commands = {"IPXNET STARTSERVER " + std::to_string(dosboxIpxPort)};
        network.servesLan = true;
    } else if (look.side == Side::call) {
        std::string server = look.server.substr(0, look.server.find(':'));
        network.commands = {"IPXNET CONNECT " + server + " " + std::to_string(dosboxIpxPort)};
    }
    return dosOk;
}

// The modem dials what SERSETUP.EXE sends it; it answers on the port the
// call number names, else the engines' port. A cable connects to the
// machine the call number names, or waits for it.
int serialNetwork(DosboxNetwork& network) {
    NetAddress address;
    std::string number = text(networkCall.number);
    std::string problem = number.empty() ? "" : addressProblem(number, address);
    bool modem = networkCall.device == "Modem";
    if (modem && networkCall.connect == "DIAL" && number.empty())
        problem = addressProblem(number, address);
    if (!problem.empty()) return refused(problem);
    std::string port = std::to_string(address.port != 0 ? address.port : engineDefaultPort);
    std::string device = modem ? "modem listenport:" + port
                         : number.empty() ? "nullmodem port:" + port
                                          : "nullmodem server:" + address.host + " port:" + port;
    network.settings = {"[serial]", serialSetting(device)};
    return dosOk;
}
}  // namespace

int dosboxNetwork(const std::string& dosName, DosboxNetwork& network, bool& left) {
    left = false;
    network = DosboxNetwork{};
    if (strcasecmp(dosName.c_str(), "IPXSETUP.EXE") == 0) return ipxNetwork(network, left);
    if (strcasecmp(dosName.c_str(), "SERSETUP.EXE") == 0) return serialNetwork(network);
    return dosOk;
}

}  // namespace zolt
