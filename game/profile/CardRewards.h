/*
 * Pairs a prize type with a weight that the weighted draw reads and changes through
 * WeightedInterface.
 */
#pragma once
// One prize a mystery card can draw, with its weight.
#include "game/profile/WeightedInterface.h"

class CardRewards : public WeightedInterface {
public:
    // Values 0 to 22 match the row positions in CardPrizeTable, so keep the two in step.
    enum class RewardType : int {
        coins250k = 0,
        coins10k = 1,
        coins5k = 2,
        coins2k = 3,
        coins1k = 4,
        coins500 = 5,
        coins400 = 6,
        coins300 = 7,
        coins200 = 8,
        gems5 = 9,
        gems2 = 10,
        gems1 = 11,
        headStart5 = 12,
        headStart3 = 13,
        headStart1 = 14,
        bonusBlast5 = 15,
        bonusBlast3 = 16,
        bonusBlast1 = 17,
        helmets10 = 18,
        helmets5 = 19,
        helmets3 = 20,
        helmets2 = 21,
        helmets1 = 22,
        // CardPrizeTable has no row for this type, so CardRewardsManager's constructor adds none
        // to the draw.
        characterToken = 23,
    };

    CardRewards(RewardType rewardType, float chance) : chance(chance), Reward(rewardType) {}

    float Chance() const override { return chance; }
    void SetChance(float value) override { chance = value; }

    float chance;
    RewardType Reward;
};
