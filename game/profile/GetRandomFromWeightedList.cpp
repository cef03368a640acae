/*
 * Turns one random number into one entry of a weighted list: GetRandomItem sums the chances,
 * scales a draw to that sum and lets PickIndex walk the entries until the draw is used up.
 */
#include "game/profile/GetRandomFromWeightedList.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

float GetRandomFromWeightedList::GetTotalWeight(std::span<WeightedInterface* const> list) {
    double total = 0.0;
    for (const WeightedInterface* item : list) total += double(item->Chance());
    return float(total);
}

int GetRandomFromWeightedList::PickIndex(std::span<WeightedInterface* const> list, double r) {
    int lastDrawable = -1;
    // Chances 1, 0, 3 with r = 2.5: row 0 leaves 1.5, row 1 is skipped, and 1.5 < 3 picks row 2.
    for (size_t i = 0; i < list.size(); ++i) {
        const double chance = double(list[i]->Chance());
        if (chance <= 0.0) continue;
        if (r < chance) return int(i);
        r -= chance;
        lastDrawable = int(i);
    }
    return lastDrawable;
}

WeightedInterface* GetRandomFromWeightedList::GetRandomItem(std::span<WeightedInterface* const> list) {
    if (list.empty()) {
        engine::Log::error("GetRandomFromWeightedList: nothing to draw from (empty list)");
        return nullptr;
    }
    // Summed here in double rather than through GetTotalWeight, whose float result could round
    // above the real sum and push r past the end.
    double total = 0.0;
    for (const WeightedInterface* item : list) total += double(item->Chance());
    // next() / 2^32 lies in [0, 1), so r stays below the total: the top end of the range,
    // which the walk cannot place, is never drawn.
    const double r = double(engine::Random::next()) / 4294967296.0 * total;
    const int index = PickIndex(list, r);
    if (index < 0) {
        engine::Log::warning("GetRandomFromWeightedList: every chance is 0; giving the first item");
        return list.front();
    }
    return list[size_t(index)];
}
