#pragma once
// The mouse driver's state over the terminal's reports. The program polls, as
// on DOS, and a terminal reports a press together with its cell, where a real
// pointer gets there first. So a press is taken in two steps: the pointer
// moves to its cell, and the button goes down only once the program has read
// that cell's column and row (or a moment later, for a loop that reads only
// buttons). Its release waits until the button has been down for as long as
// the shortest real click, so that a whole pass of a polling loop sees it:
// a quick click is never lost or cut short between polls.
//
// Only while the program polls, though. While it waits for a key or for time
// or runs another program, nothing asks for the buttons, as on DOS: reports
// then set the buttons as they come, so that a click made meanwhile is gone
// by the next query and only a button still held is seen.

#include "platform/unix/input.h"

#include <deque>

namespace zolt {

class MouseState {
public:
    // How long a press waits for the program to read its cell.
    static constexpr long long pressWaitMicroseconds = 50000;
    static constexpr long long shortestPressMicroseconds = 40000;

    MouseState() { reset(); }

    // As driver function 0: pointer in the middle, hidden, not confined.
    void reset();
    void hide() { ++hideLevel_; }
    void show() { if (hideLevel_ > 0) --hideLevel_; }
    bool visible() const { return hideLevel_ == 0; }
    void confine(int minColumn, int minRow, int maxColumn, int maxRow);

    void report(const MouseReport& report);
    // The program waits for a key or for time from `now` on: what is held
    // back is taken as it stands, and so is every report until the next
    // query.
    void stopPolling(long long now);
    // After another program had the terminal: the reports it took are lost,
    // the buttons have long been let go.
    void releaseButtons();
    // When a report held back may be taken without another query: `now`
    // when one may at once, -1 when none is held back.
    long long dueAt(long long now) const;

    // The queries, at the time `now` (microseconds).
    int column(long long now);
    int row(long long now);
    bool button(int which, long long now);  // 0 left, 1 right

private:
    void settle(long long now);
    bool cellRead(const MouseReport& report) const;
    bool mayApply(const MouseReport& report, long long now);
    void apply(const MouseReport& report, long long now);
    void place(int column, int row);

    std::deque<MouseReport> pending_;
    int column_ = 0, row_ = 0;
    bool down_[2] = {false, false};
    long long downAt_[2] = {0, 0};
    // Whether the column and row of the current cell have been read, and
    // since when the press in front waits for that (-1: none waits).
    bool columnRead_ = true, rowRead_ = true;
    long long waitingSince_ = -1;
    int minColumn_ = 0, minRow_ = 0, maxColumn_ = 79, maxRow_ = 24;
    int hideLevel_ = 1;
    bool polled_ = true;
    long long stoppedAt_ = 0;
};

}  // namespace zolt
