// The mouse driver's state over terminal reports, polled as the main loop
// polls it: column, row, then the buttons.
#include "platform/unix/mousestate.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
MouseReport press(int column, int row, int button = 0) {
    return MouseReport{MouseReport::press, button, column, row};
}
MouseReport release(int column, int row, int button = 0) {
    return MouseReport{MouseReport::release, button, column, row};
}
MouseReport drag(int column, int row, int button = 0) {
    return MouseReport{MouseReport::drag, button, column, row};
}

struct Pass {
    int column, row;
    bool left;
};

// A pass of the main loop at time `now`.
Pass poll(MouseState& mouse, long long now = 0) {
    int column = mouse.column(now);
    int row = mouse.row(now);
    bool left = mouse.button(0, now);
    return Pass{column, row, left};
}

TEST(TerminalMouseState, AResetPointerRestsInTheMiddleHidden) {
    MouseState mouse;
    Pass pass = poll(mouse);
    EXPECT_EQ(pass.column, 40);
    EXPECT_EQ(pass.row, 12);
    EXPECT_FALSE(pass.left);
    EXPECT_FALSE(mouse.visible());
}

constexpr long long shortest = MouseState::shortestPressMicroseconds;

TEST(TerminalMouseState, AQuickClickIsHeldForAWholePassAtItsCell) {
    MouseState mouse;
    mouse.report(press(69, 17));
    mouse.report(release(69, 17));
    Pass first = poll(mouse, 1000);
    EXPECT_EQ(first.column, 69);
    EXPECT_EQ(first.row, 17);
    EXPECT_TRUE(first.left);
    // The main loop asks for the button several times in one pass.
    EXPECT_TRUE(mouse.button(0, 2000));
    EXPECT_TRUE(mouse.button(0, 1000 + shortest - 1));
    EXPECT_FALSE(mouse.button(0, 1000 + shortest));
    EXPECT_EQ(mouse.dueAt(1000 + shortest), -1);
}

// While the program waits for a key or for time, or runs another program,
// nothing polls: a click made meanwhile is gone, as on DOS, and only a
// button still held is seen when the program asks again.
TEST(TerminalMouseState, AClickWhileNothingPollsIsNotReplayed) {
    struct Case {
        const char* name;
        void (*stop)(MouseState&);
    };
    const Case cases[] = {
        {"waiting", [](MouseState& mouse) { mouse.stopPolling(1000); }},
        {"after a program", [](MouseState& mouse) { mouse.releaseButtons(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MouseState mouse;
        poll(mouse, 0);
        each.stop(mouse);
        mouse.report(press(69, 21));
        mouse.report(release(69, 21));
        Pass after = poll(mouse, 500000);
        EXPECT_FALSE(after.left);
        EXPECT_EQ(after.column, 69);  // the pointer went there all the same
        EXPECT_EQ(mouse.dueAt(500000), -1);

        each.stop(mouse);
        mouse.report(press(5, 6));
        Pass held = poll(mouse, 600000);
        EXPECT_TRUE(held.left);
        EXPECT_EQ(held.column, 5);
        mouse.report(release(5, 6));
        EXPECT_FALSE(poll(mouse, 600000 + shortest).left);
    }
}

TEST(TerminalMouseState, WhatIsHeldBackIsTakenWhenThePollingStops) {
    MouseState mouse;
    poll(mouse, 0);
    mouse.report(press(5, 6));
    mouse.report(release(5, 6));
    EXPECT_TRUE(poll(mouse, 1000).left);  // the quick click counts
    mouse.stopPolling(2000);               // and the pause after it ends it
    EXPECT_FALSE(poll(mouse, 2000).left);
}

// The times a loop may sleep until: a release waits out the shortest press,
// a press waits for its cell to be read or for the moment a loop that reads
// only the buttons takes it.
TEST(TerminalMouseState, AHeldBackReportIsDueWhenItMayBeTaken) {
    MouseState mouse;
    poll(mouse, 0);
    mouse.report(press(5, 6));
    mouse.report(release(5, 6));
    EXPECT_EQ(mouse.dueAt(100), 100);
    EXPECT_FALSE(mouse.button(0, 100));  // its cell is not read yet
    EXPECT_EQ(mouse.dueAt(200), 100 + MouseState::pressWaitMicroseconds);
    EXPECT_TRUE(poll(mouse, 300).left);
    EXPECT_EQ(mouse.dueAt(400), 300 + shortest);
    EXPECT_FALSE(mouse.button(0, 300 + shortest));
    EXPECT_EQ(mouse.dueAt(300 + shortest), -1);
}

TEST(TerminalMouseState, ALongPressIsReleasedWhenItsReleaseComes) {
    MouseState mouse;
    mouse.report(press(5, 6));
    EXPECT_TRUE(poll(mouse, 0).left);
    EXPECT_TRUE(poll(mouse, 200000).left);
    mouse.report(release(5, 6));
    EXPECT_FALSE(poll(mouse, 200001).left);
}

TEST(TerminalMouseState, APressBetweenColumnAndRowWaitsForTheNextPass) {
    MouseState mouse;
    EXPECT_EQ(mouse.column(0), 40);
    mouse.report(press(69, 17));
    EXPECT_EQ(mouse.row(0), 17);
    // The pass has the old column: its buttons must not be down.
    EXPECT_FALSE(mouse.button(0, 0));
    EXPECT_FALSE(mouse.button(0, 0));
    Pass next = poll(mouse);
    EXPECT_EQ(next.column, 69);
    EXPECT_EQ(next.row, 17);
    EXPECT_TRUE(next.left);
}

TEST(TerminalMouseState, ALoopThatReadsOnlyButtonsSeesThePressAMomentLater) {
    MouseState mouse;
    mouse.report(press(3, 4));
    EXPECT_FALSE(mouse.button(0, 0));
    EXPECT_FALSE(mouse.button(0, MouseState::pressWaitMicroseconds - 1));
    EXPECT_TRUE(mouse.button(0, MouseState::pressWaitMicroseconds));
}

TEST(TerminalMouseState, APressAtTheCellAlreadyReadCountsAtOnce) {
    MouseState mouse;
    mouse.report(drag(10, 10));
    mouse.report(release(10, 10));
    poll(mouse, 0);
    EXPECT_FALSE(poll(mouse, shortest).left);
    mouse.report(press(10, 10, 1));
    EXPECT_TRUE(mouse.button(1, shortest));
}

TEST(TerminalMouseState, AHeldButtonStaysDownAndADragMovesItsCell) {
    MouseState mouse;
    mouse.report(press(5, 5));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(poll(mouse).left);
    mouse.report(drag(6, 7));
    Pass dragged = poll(mouse);
    EXPECT_EQ(dragged.column, 6);
    EXPECT_EQ(dragged.row, 7);
    EXPECT_TRUE(dragged.left);
    mouse.report(release(30, 20));
    Pass released = poll(mouse, shortest);
    EXPECT_FALSE(released.left);
    EXPECT_EQ(released.column, 30);  // released anywhere
}

TEST(TerminalMouseState, MotionWithNoButtonEndsEveryPress) {
    MouseState mouse;
    mouse.report(press(5, 5, 0));
    mouse.report(press(5, 5, 1));
    poll(mouse);
    EXPECT_TRUE(mouse.button(1, 0));
    mouse.report(MouseReport{MouseReport::release, -1, 8, 8});
    EXPECT_FALSE(poll(mouse, shortest).left);
    EXPECT_FALSE(mouse.button(1, shortest));
}

TEST(TerminalMouseState, EachButtonReleasesOnItsOwn) {
    MouseState mouse;
    mouse.report(press(5, 5, 0));
    mouse.report(press(5, 5, 1));
    poll(mouse);
    mouse.report(release(5, 5, 1));
    EXPECT_TRUE(poll(mouse, shortest).left);
    EXPECT_FALSE(mouse.button(1, shortest));
}

TEST(TerminalMouseState, ConfinementClampsTheReportedCellUntilReset) {
    MouseState mouse;
    mouse.confine(10, 5, 20, 8);
    Pass moved = poll(mouse);  // the middle lies outside: pulled in
    EXPECT_EQ(moved.column, 20);
    EXPECT_EQ(moved.row, 8);
    mouse.report(drag(2, 24));
    Pass clamped = poll(mouse);
    EXPECT_EQ(clamped.column, 10);
    EXPECT_EQ(clamped.row, 8);
    mouse.reset();
    mouse.report(drag(2, 24));
    Pass free = poll(mouse);
    EXPECT_EQ(free.column, 2);
    EXPECT_EQ(free.row, 24);
}

TEST(TerminalMouseState, HideAndShowNest) {
    MouseState mouse;
    mouse.show();
    EXPECT_TRUE(mouse.visible());
    mouse.hide();
    mouse.hide();
    mouse.show();
    EXPECT_FALSE(mouse.visible());
    mouse.show();
    EXPECT_TRUE(mouse.visible());
    mouse.show();
    EXPECT_TRUE(mouse.visible());
    mouse.reset();
    EXPECT_FALSE(mouse.visible());
}
}  // namespace
