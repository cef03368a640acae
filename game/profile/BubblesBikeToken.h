/*
 * Gives the Tokens base one kind's limit, type and two key names, and keeps the current object in
 * Instance. Instance is empty until Make runs and again after CardRewardsManager::Reset.
 */
#pragma once
// BubblesBike tokens: 250 unlock the board.
#include <memory>

#include "game/profile/Tokens.h"

class BubblesBikeToken : public Tokens {
public:
    static constexpr int Max = 250;

    // A new token object that becomes Instance.
    static std::shared_ptr<BubblesBikeToken> Make();
    static inline std::shared_ptr<BubblesBikeToken> Instance;

    TokenType Token() const override { return TokenType::BUBBLES_BIKE; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "BubblesBikeTokensCanReceive"; }
    std::string TokenAmount() const override { return "BubblesBikeTokens"; }
    void MaxedOut() override;
};
