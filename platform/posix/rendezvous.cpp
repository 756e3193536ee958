#include "platform/posix/rendezvous.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <ifaddrs.h>
#include <map>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zolt {

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds greetingEvery{200};
constexpr milliseconds servingEvery{500};
// Those looking on a LAN at the same moment hear each other within this.
constexpr milliseconds lookingFor{1500};
// A side that knows both numbers and hears nothing more for this long
// takes it that the other went ahead with the last greeting lost.
constexpr milliseconds otherWentAhead{2000};
// One that looked with a higher number and is heard no more has left.
constexpr milliseconds lookerGone{3000};
constexpr int finalGreetings = 3;
constexpr const char* protocol = "ZOLT1";

// What the chocolate engines' servers answer a query with, and the query:
// a 16-bit packet type, high byte first.
constexpr unsigned char engineQuery[] = {0, 13};
constexpr unsigned char engineQueryAnswer = 14;

struct Socket {
    int descriptor = -1;
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor >= 0) close(descriptor);
    }
};

unsigned long long randomNumber() {
    std::random_device device;
    unsigned long long number = 0;
    while (number == 0) number = (static_cast<unsigned long long>(device()) << 32) ^ device();
    return number;
}

std::string portWords(int port) { return "UDP port " + std::to_string(port); }

// A UDP socket on the port of every local address.
bool openOnPort(Socket& socket, int port, bool broadcast, std::string& problem) {
    socket.descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket.descriptor < 0) {
        problem = std::string("no UDP socket: ") + std::strerror(errno);
        return false;
    }
    int on = 1;
    setsockopt(socket.descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (broadcast) setsockopt(socket.descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    if (port == 0) return true;
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_ANY);
    own.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(socket.descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0) return true;
    problem = portWords(port) + " is taken on this machine: is a game running already?";
    return false;
}

bool resolve(const NetAddress& address, int port, sockaddr_in& resolved, std::string& problem) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        problem = "the address " + address.host + " does not resolve";
        return false;
    }
    resolved = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    resolved.sin_port = htons(static_cast<uint16_t>(port));
    freeaddrinfo(found);
    return true;
}

// Where a LAN broadcast reaches: each interface's broadcast address but
// the loopback's.
std::vector<sockaddr_in> broadcastAddresses(int port) {
    std::vector<sockaddr_in> targets;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return targets;
    for (ifaddrs* item = interfaces; item != nullptr; item = item->ifa_next) {
        unsigned flags = item->ifa_flags;
        if (item->ifa_addr == nullptr || item->ifa_addr->sa_family != AF_INET) continue;
        if (!(flags & IFF_UP) || !(flags & IFF_BROADCAST) || (flags & IFF_LOOPBACK)) continue;
        if (item->ifa_broadaddr == nullptr) continue;
        sockaddr_in target = *reinterpret_cast<sockaddr_in*>(item->ifa_broadaddr);
        target.sin_port = htons(static_cast<uint16_t>(port));
        targets.push_back(target);
    }
    freeifaddrs(interfaces);
    return targets;
}

bool sendTo(const Socket& socket, const sockaddr_in& target, const std::string& message) {
    return sendto(socket.descriptor, message.data(), message.size(), 0,
                  reinterpret_cast<const sockaddr*>(&target), sizeof target) >= 0;
}

bool sendTo(const Socket& socket, const sockaddr_in& target, const unsigned char* bytes, size_t size) {
    return sendto(socket.descriptor, bytes, size, 0, reinterpret_cast<const sockaddr*>(&target),
                  sizeof target) >= 0;
}

struct Greeting {
    std::string kind;  // CALL, LOOK or HOST
    unsigned long long number = 0;
    int flag = 0;
    bool engineServer = false;  // an engine's server answered the query
    sockaddr_in from{};
};

std::string greeting(const char* kind, unsigned long long number, int flag = 0) {
    return std::string(protocol) + " " + kind + " " + std::to_string(number) + " " +
           std::to_string(flag);
}

// Waits up to `wait` for one packet; false when none came.
bool receive(const Socket& socket, milliseconds wait, Greeting& heard) {
    pollfd watched{socket.descriptor, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buffer[512];
    socklen_t size = sizeof heard.from;
    ssize_t length = recvfrom(socket.descriptor, buffer, sizeof buffer - 1, 0,
                              reinterpret_cast<sockaddr*>(&heard.from), &size);
    if (length <= 0) return false;
    heard.kind.clear();
    heard.number = 0;
    heard.flag = 0;
    if (length >= 2 && buffer[0] == 0 && static_cast<unsigned char>(buffer[1]) == engineQueryAnswer) {
        heard.engineServer = true;
        return true;
    }
    buffer[length] = '\0';
    std::istringstream words(buffer);
    std::string name;
    words >> name >> heard.kind >> heard.number >> heard.flag;
    if (!words || name != protocol) heard.kind.clear();
    return true;
}

std::string addressOf(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

// Shows the line once, and answers whether the user left.
struct Shown {
    const Waiting& waiting;
    std::string line;
    bool left(const std::string& now) {
        if (now != line && waiting.show) waiting.show(line = now);
        return waiting.left && waiting.left();
    }
};
}  // namespace

Side agreeOnSides(const NetAddress& peer, int ownPort, const Waiting& waiting,
                  std::string& problem) {
    int peerPort = peer.port != 0 ? peer.port : engineDefaultPort;
    sockaddr_in target{};
    Socket socket;
    if (!resolve(peer, peerPort, target, problem) || !openOnPort(socket, ownPort, false, problem))
        return Side::failed;
    unsigned long long mine = randomNumber(), theirs = 0;
    bool theyKnowMine = false;
    Clock::time_point lastSent{}, lastHeard{};
    Shown shown{waiting, ""};
    std::string line = "Waiting for " + addressText(peer) + " to start the game too - Esc leaves";
    for (;;) {
        if (shown.left(line)) return Side::left;
        Clock::time_point now = Clock::now();
        if (theirs != 0 && now - lastHeard > otherWentAhead) break;
        if (now - lastSent >= greetingEvery) {
            sendTo(socket, target, greeting("CALL", mine, theirs != 0));
            lastSent = now;
        }
        Greeting heard;
        if (!receive(socket, milliseconds(50), heard) || heard.kind != "CALL" || heard.number == mine)
            continue;
        theirs = heard.number;
        lastHeard = Clock::now();
        // Behind a router the answers go where the greeting came from.
        target = heard.from;
        if (heard.flag != 0) theyKnowMine = true;
        if (theyKnowMine) break;
    }
    for (int n = 0; n < finalGreetings; ++n) sendTo(socket, target, greeting("CALL", mine, 1));
    return mine > theirs ? Side::serve : Side::call;
}

LanLook lookOnLan(int port, const Waiting& waiting) {
    LanLook look;
    Socket socket;
    if (!openOnPort(socket, port, true, look.problem)) return look;
    std::vector<sockaddr_in> targets = broadcastAddresses(port);
    if (targets.empty()) {
        look.problem = "this machine is on no LAN: no network has a broadcast address";
        return look;
    }
    unsigned long long mine = randomNumber();
    std::map<unsigned long long, Clock::time_point> lookers;
    Clock::time_point started = Clock::now(), lastSent{};
    Shown shown{waiting, ""};
    for (;;) {
        Clock::time_point now = Clock::now();
        bool higherLooks = !lookers.empty() && lookers.rbegin()->first > mine;
        std::string line = higherLooks ? "Another player serves the game; waiting for it - Esc leaves"
                                       : "Looking on the LAN for a game on " + portWords(port) +
                                             " - Esc leaves";
        if (shown.left(line)) {
            look.side = Side::left;
            return look;
        }
        if (now - started >= lookingFor && !higherLooks) {
            look.side = Side::serve;
            return look;
        }
        if (higherLooks && now - lookers.rbegin()->second > lookerGone) {
            lookers.erase(std::prev(lookers.end()));
            started = now;
        }
        if (now - lastSent >= greetingEvery) {
            bool reached = false;
            for (const sockaddr_in& target : targets) {
                reached |= sendTo(socket, target, greeting("LOOK", mine));
                sendTo(socket, target, engineQuery, sizeof engineQuery);
            }
            if (!reached) {
                look.problem = "no route to the LAN: " + std::string(std::strerror(errno));
                return look;
            }
            lastSent = now;
        }
        Greeting heard;
        if (!receive(socket, milliseconds(50), heard)) continue;
        if (heard.engineServer || (heard.kind == "HOST" && heard.number != mine)) {
            look.side = Side::call;
            look.server = addressOf(heard.from) + ":" + std::to_string(port);
            return look;
        }
        if (heard.kind == "LOOK" && heard.number != mine) lookers[heard.number] = Clock::now();
    }
}

LanServing::LanServing(int port, std::function<bool()> ready) {
    sender = std::thread([this, port, ready] {
        Socket socket;
        std::string problem;
        if (!openOnPort(socket, 0, true, problem)) return;
        std::string message = greeting("HOST", randomNumber());
        while (!done) {
            if (!ready || ready())
                for (const sockaddr_in& target : broadcastAddresses(port)) sendTo(socket, target, message);
            for (int n = 0; n < 10 && !done; ++n) std::this_thread::sleep_for(servingEvery / 10);
        }
    });
}

// /proc/net/udp lists the sockets of this machine (of its network
// namespace): "sl local_address rem_address ...", the address as hex
// "0100007F:0927".
bool udpPortBound(int port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string slot, local;
        words >> slot >> local;
        size_t colon = local.find(':');
        if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            return true;
    }
    return false;
}

LanServing::~LanServing() {
    done = true;
    sender.join();
}

}  // namespace zolt
