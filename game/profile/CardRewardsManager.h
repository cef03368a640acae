#pragma once
// The mystery card's prize draw and the set of character and board tokens. The card screen
// makes one when it starts; making one renews every token kind's Instance.
#include <memory>
#include <vector>

#include "game/profile/CardRewards.h"
#include "game/profile/TokenRewards.h"

class CardRewardsManager {
public:
    CardRewardsManager();
    ~CardRewardsManager();
    CardRewardsManager(const CardRewardsManager&) = delete;
    CardRewardsManager& operator=(const CardRewardsManager&) = delete;

    // The latest manager, or null once it is gone.
    static CardRewardsManager* Instance;

    std::vector<CardRewards> cardRewards;
    std::vector<CardRewards> cardRewardsNoTokens;
    std::vector<TokenRewards> characterBikeTokens;  // Erica, Corey, Bubbles, their boards, Christmas

    // One prize by weight: from cardRewards while a token can still be received, else from
    // cardRewardsNoTokens (the same prizes and weights).
    const CardRewards& GetRandomCardReward();
    bool CanGetToken() const;
    // Nothing in the game draws a token; every token weighs 0. Null when none can be drawn.
    TokenRewards* GetRandomTokenReward();

    // Forgets the manager and every token kind's Instance (tests).
    static void Reset();

private:
    std::vector<WeightedInterface*> cardView_;
    std::vector<WeightedInterface*> cardNoTokensView_;
    std::vector<WeightedInterface*> tokenView_;
};
