#pragma once
// The rank (completed mission sets) and the rank's score multiplier, both tamper-checked.
#include <array>
#include <cstddef>

class MissionRank {
public:
    static constexpr int MaxMultiplier = 35;

    static int CurrentRank();
    static void SetCurrentRank(int rank);
    static int CurrentRankMultiplier();
    // Stores min(value, 35).
    static void SetCurrentRankMultiplier(int value);

    // The reward the missions panel shows for a rank: 200 x (1 + (i + 1) / 5) up to 1500,
    // and 9999 for the last entry. Nothing pays it.
    static constexpr std::array<int, 99> rankRewards = [] {
        std::array<int, 99> r{};
        for (int i = 0; i < 99; ++i) {
            const int v = 200 * (1 + (i + 1) / 5);
            r[std::size_t(i)] = v > 1500 ? 1500 : v;
        }
        r[98] = 9999;
        return r;
    }();
};
