// Timing for the benchmarks: wall-clock milliseconds of one piece of work,
// and the median of several runs, which a shared machine's outliers move least.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double millisecondsOf(const std::function<void()>& work) {
    auto from = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
