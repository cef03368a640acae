#pragma once
// Counter arithmetic that stops at the ends of the int range instead of wrapping: a profile
// that reaches the top of a counter (coins, totals, runs) stays there rather than turning
// negative, which a saved balance could never recover from.
#include <cstdint>
#include <limits>

struct Saturating {
    static constexpr int Add(int a, int b) {
        const int64_t sum = static_cast<int64_t>(a) + b;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }
};
