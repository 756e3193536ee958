/*
 * Queues terminal mouse reports and turns them into the pointer cell and button states that the
 * queries return. While the program polls, each query first lets settle() take reports from the
 * front of the queue, strictly in order, until mayApply() holds one back. Otherwise report()
 * applies them at once through stopPolling().
 */
#include "platform/unix/mousestate.h"

#include <algorithm>

namespace zolt {

void MouseState::releaseButtons() {
    pending_.clear();
    down_[0] = down_[1] = false;
    waitingSince_ = -1;
    polled_ = false;
}

void MouseState::report(const MouseReport& report) {
    pending_.push_back(report);
    // Passing the old stop time leaves it unchanged, so a press taken here counts as down since
    // the stop, not since its arrival.
    if (!polled_) stopPolling(stoppedAt_);
}

void MouseState::stopPolling(long long now) {
    polled_ = false;
    stoppedAt_ = now;
    for (const MouseReport& report : pending_) apply(report, now);
    pending_.clear();
    waitingSince_ = -1;
}

void MouseState::reset() {
    // The window comes first because place() clamps to it.
    minColumn_ = 0, minRow_ = 0, maxColumn_ = 79, maxRow_ = 24;
    place(40, 12);
    hideLevel_ = 1;
}

void MouseState::confine(int minColumn, int minRow, int maxColumn, int maxRow) {
    minColumn_ = minColumn, minRow_ = minRow, maxColumn_ = maxColumn, maxRow_ = maxRow;
    place(column_, row_);
}

int MouseState::column(long long now) {
    polled_ = true;
    // Settling comes before the flag is set: the flag must stand for the very column returned.
    settle(now);
    columnRead_ = true;
    return column_;
}

int MouseState::row(long long now) {
    polled_ = true;
    settle(now);
    rowRead_ = true;
    return row_;
}

bool MouseState::button(int which, long long now) {
    polled_ = true;
    settle(now);
    return down_[which];
}

// An inverted window pins the pointer to its minimum, as the driver does.
void MouseState::place(int column, int row) {
    column = std::max(minColumn_, std::min(column, maxColumn_));
    row = std::max(minRow_, std::min(row, maxRow_));
    // A coordinate that stays keeps its flag: from cell 10,5 to 12,5 only the column must be read
    // again.
    if (column != column_) columnRead_ = false;
    if (row != row_) rowRead_ = false;
    column_ = column;
    row_ = row;
}

// Whether the press's cell is the one the program has read.
bool MouseState::cellRead(const MouseReport& report) const {
    int column = std::max(minColumn_, std::min(report.column, maxColumn_));
    int row = std::max(minRow_, std::min(report.row, maxRow_));
    return column == column_ && columnRead_ && row == row_ && rowRead_;
}

// Mirrors the tests of mayApply() without moving the pointer; the two must agree. With a button
// down at 100000, its release asked about at 120000 is due at 140000.
long long MouseState::dueAt(long long now) const {
    if (pending_.empty()) return -1;
    const MouseReport& front = pending_.front();
    long long due = now;
    switch (front.action) {
    case MouseReport::press:
        if (!cellRead(front) && waitingSince_ >= 0) due = waitingSince_ + pressWaitMicroseconds;
        break;
    case MouseReport::drag: break;
    case MouseReport::release:
        for (int which = 0; which < 2; ++which)
            if ((front.button < 0 || front.button == which) && down_[which])
                due = std::max(due, downAt_[which] + shortestPressMicroseconds);
        break;
    }
    return due;
}

bool MouseState::mayApply(const MouseReport& report, long long now) {
    switch (report.action) {
    case MouseReport::press:
        // The pointer moves even when the press is then held back, so that the program can read
        // the new cell.
        place(report.column, report.row);
        if (columnRead_ && rowRead_) return true;
        if (waitingSince_ < 0) waitingSince_ = now;
        return now - waitingSince_ >= pressWaitMicroseconds;
    case MouseReport::drag: return true;
    case MouseReport::release:
        for (int which = 0; which < 2; ++which)
            if ((report.button < 0 || report.button == which) && down_[which] &&
                now - downAt_[which] < shortestPressMicroseconds)
                return false;
        return true;
    }
    return true;
}

void MouseState::settle(long long now) {
    while (!pending_.empty() && mayApply(pending_.front(), now)) {
        apply(pending_.front(), now);
        pending_.pop_front();
        // The next press in the queue must start a wait of its own.
        waitingSince_ = -1;
    }
}

void MouseState::apply(const MouseReport& report, long long now) {
    place(report.column, report.row);
    switch (report.action) {
    case MouseReport::press:
        down_[report.button] = true;
        downAt_[report.button] = now;
        break;
    case MouseReport::drag:
        // Repeated drags must not restart the time that holds back the release.
        if (!down_[report.button]) downAt_[report.button] = now;
        down_[report.button] = true;
        break;
    case MouseReport::release:
        // A negative button releases both; a press or drag needs 0 or 1, as it indexes the arrays.
        if (report.button < 0) down_[0] = down_[1] = false;
        else down_[report.button] = false;
        break;
    }
}

}  // namespace zolt
