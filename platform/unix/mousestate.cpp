#include "platform/unix/mousestate.h"

#include <algorithm>

namespace zolt {

void MouseState::releaseButtons() {
    pending_.clear();
    down_[0] = down_[1] = false;
    waitingSince_ = -1;
}

void MouseState::reset() {
    minColumn_ = 0, minRow_ = 0, maxColumn_ = 79, maxRow_ = 24;
    place(40, 12);
    hideLevel_ = 1;
}

void MouseState::confine(int minColumn, int minRow, int maxColumn, int maxRow) {
    minColumn_ = minColumn, minRow_ = minRow, maxColumn_ = maxColumn, maxRow_ = maxRow;
    place(column_, row_);
}

int MouseState::column(long long now) {
    settle(now);
    columnRead_ = true;
    return column_;
}

int MouseState::row(long long now) {
    settle(now);
    rowRead_ = true;
    return row_;
}

bool MouseState::button(int which, long long now) {
    settle(now);
    return down_[which];
}

// An inverted window pins the pointer to its minimum, as the driver does.
void MouseState::place(int column, int row) {
    column = std::max(minColumn_, std::min(column, maxColumn_));
    row = std::max(minRow_, std::min(row, maxRow_));
    if (column != column_) columnRead_ = false;
    if (row != row_) rowRead_ = false;
    column_ = column;
    row_ = row;
}

bool MouseState::mayApply(const MouseReport& report, long long now) {
    switch (report.action) {
    case MouseReport::press:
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
        if (!down_[report.button]) downAt_[report.button] = now;
        down_[report.button] = true;
        break;
    case MouseReport::release:
        if (report.button < 0) down_[0] = down_[1] = false;
        else down_[report.button] = false;
        break;
    }
}

}  // namespace zolt
