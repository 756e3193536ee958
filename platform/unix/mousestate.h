#pragma once
// The mouse driver's state over the terminal's reports. The program polls, as
// on DOS, and a terminal reports a press together with its cell, where a real
// pointer gets there first. So a press is taken in two steps: the pointer
// moves to its cell, and the button goes down only once the program has read
// that cell's column and row (or a moment later, for a loop that reads only
// buttons). Its release waits until the button has been down for as long as
// the shortest real click, so that a whole pass of a polling loop sees it:
// a quick click is never lost or cut short between polls.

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

    void report(const MouseReport& report) { pending_.push_back(report); }
    // After another program had the terminal: the reports it took are lost,
    // the buttons have long been let go.
    void releaseButtons();
    bool hasPending() const { return !pending_.empty(); }
    bool anyDown() const { return down_[0] || down_[1]; }

    // The queries, at the time `now` (microseconds).
    int column(long long now);
    int row(long long now);
    bool button(int which, long long now);  // 0 left, 1 right

private:
    void settle(long long now);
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
};

}  // namespace zolt
