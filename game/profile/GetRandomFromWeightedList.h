#pragma once
// The shared weighted draw.
#include <span>

#include "game/profile/WeightedInterface.h"

class GetRandomFromWeightedList {
public:
    // One item, drawn with probability Chance / total from engine::Random. Null only for an
    // empty list; with every chance at 0 the first item is returned (and logged).
    static WeightedInterface* GetRandomItem(std::span<WeightedInterface* const> list);
    static float GetTotalWeight(std::span<WeightedInterface* const> list);

    // The walk for a draw r in [0, total): the first item whose chance exceeds what is left
    // of r. A draw that runs off the end (r at or past the total) lands on the last item that
    // can be drawn at all, never on the first row, which is the rarest, largest prize.
    // -1 when no item has a chance above 0.
    static int PickIndex(std::span<WeightedInterface* const> list, double r);
};
