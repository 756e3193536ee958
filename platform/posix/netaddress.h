#pragma once
// The other machine's address as the call number holds it: a host name or an
// IPv4 address, with ":PORT" where it is not the engine's default. It is
// handed to an engine or DOSBox as an argument of its own, so only these
// forms pass: nothing that begins with "-", no blank, no control byte.

#include <string>

namespace zolt {

struct NetAddress {
    std::string host;
    int port = 0;  // 0: none given
};

// Where the text is such an address, fills `address` and answers "";
// else answers why not, in words for the screen.
std::string addressProblem(const std::string& text, NetAddress& address);
// "HOST" or "HOST:PORT", as an engine takes it.
std::string addressText(const NetAddress& address);

}  // namespace zolt
