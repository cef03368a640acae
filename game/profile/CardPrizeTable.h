#pragma once
// The mystery card's prizes and their weights (out of 100), one row per prize in type order.
// The weights are a tuning table: a test checks that they still add up to 100.
#include <array>

#include "game/profile/CardRewards.h"

struct CardPrizeTable {
    struct Row {
        CardRewards::RewardType reward;
        float weight;
    };
    using T = CardRewards::RewardType;
    static constexpr std::array<Row, 23> Rows{{
        {T::coins250k, 0.01f},
        {T::coins10k, 1.0f},
        {T::coins5k, 1.0f},
        {T::coins2k, 2.0f},
        {T::coins1k, 5.0f},
        {T::coins500, 10.0f},
        {T::coins400, 10.0f},
        {T::coins300, 10.0f},
        {T::coins200, 10.0f},
        {T::gems5, 0.5f},
        {T::gems2, 0.75f},
        {T::gems1, 1.0f},
        {T::headStart5, 0.25f},
        {T::headStart3, 0.99f},
        {T::headStart1, 1.0f},
        {T::bonusBlast5, 0.25f},
        {T::bonusBlast3, 0.5f},
        {T::bonusBlast1, 1.0f},
        {T::helmets10, 0.5f},
        {T::helmets5, 2.0f},
        {T::helmets3, 3.0f},
        {T::helmets2, 10.0f},
        {T::helmets1, 29.25f},
    }};
};
