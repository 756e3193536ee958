#pragma once
// How two or more ZOLTs agree, before their engines start, which of them
// serves the game and which call: over the internet between two that name
// each other (Already connected), and on a LAN (IPX Network). They speak a
// few short UDP greetings on the game's own port, which a friend's router
// already lets through for the game.

#include "platform/posix/netaddress.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace zolt {

constexpr int engineDefaultPort = 2342;

// While ZOLT waits: shows the line it waits with, and answers whether the
// user left (Esc).
struct Waiting {
    std::function<void(const std::string& line)> show;
    std::function<bool()> left;
};

enum class Side { serve, call, left, failed };

// Each side greets the other at its address with a random number of its own
// until each has heard the other's; the higher number serves, the other
// calls. Whoever clicks first waits for the other. `problem` says why it
// failed (the address does not resolve, the port is taken).
Side agreeOnSides(const NetAddress& peer, int ownPort, const Waiting& waiting,
                  std::string& problem);

struct LanLook {
    Side side = Side::failed;
    std::string server;  // where it calls: the serving machine's address
    std::string problem;
};

// Looks on the LAN for a machine that serves a game on the port, or for
// others that look at the same moment: a server found is called; among those
// looking together the highest number serves and the others wait until it
// says it serves.
LanLook lookOnLan(int port, const Waiting& waiting);

// While its engine serves: tells the LAN so every half second, from the
// moment `ready` answers true (where given): the others then call at once.
class LanServing {
public:
    explicit LanServing(int port, std::function<bool()> ready = nullptr);
    ~LanServing();

private:
    std::atomic<bool> done{false};
    std::thread sender;
};

// Whether a UDP socket of this machine is bound to the port.
bool udpPortBound(int port);

}  // namespace zolt
