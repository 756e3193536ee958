// Two ZOLTs that name each other on this machine's loopback agree which of
// them serves, whoever starts first and however close together.
#include "platform/posix/rendezvous.h"

#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <random>
#include <thread>
#include <unistd.h>

using namespace zolt;

namespace {
int freePortPair() {
    std::mt19937 random(static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(time(nullptr)));
    return 20000 + static_cast<int>(random() % 20000) * 2;
}

Side agreeAfter(int delayMilliseconds, int ownPort, int peerPort) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
    NetAddress peer{"127.0.0.1", peerPort};
    std::string problem;
    return agreeOnSides(peer, ownPort, Waiting{}, problem);
}
}  // namespace

TEST(Rendezvous, OneServesAndTheOtherCallsWhoeverStartsFirst) {
    for (int delay : {0, 5, 400}) {
        SCOPED_TRACE(delay);
        int port = freePortPair();
        auto first = std::async(std::launch::async, agreeAfter, 0, port, port + 1);
        auto second = std::async(std::launch::async, agreeAfter, delay, port + 1, port);
        Side a = first.get(), b = second.get();
        EXPECT_TRUE((a == Side::serve && b == Side::call) || (a == Side::call && b == Side::serve))
            << static_cast<int>(a) << " " << static_cast<int>(b);
    }
}

TEST(Rendezvous, TheWaitingSideLeavesWhenAsked) {
    int calls = 0;
    Waiting waiting;
    std::string shown;
    waiting.show = [&](const std::string& line) { shown = line; };
    waiting.left = [&] { return ++calls > 5; };
    std::string problem;
    int port = freePortPair();
    EXPECT_EQ(agreeOnSides(NetAddress{"127.0.0.1", port + 1}, port, waiting, problem), Side::left);
    EXPECT_EQ(shown, "Waiting for 127.0.0.1:" + std::to_string(port + 1) +
                         " to start the game too - Esc leaves");
}

TEST(Rendezvous, ANameThatDoesNotResolveIsSaid) {
    std::string problem;
    EXPECT_EQ(agreeOnSides(NetAddress{"no-such-host.invalid", 0}, freePortPair(), Waiting{}, problem),
              Side::failed);
    EXPECT_EQ(problem, "the address no-such-host.invalid does not resolve");
}
