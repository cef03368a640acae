#pragma once
// Bubbles tokens: 500 unlock the character.
#include <memory>

#include "game/profile/Tokens.h"

class BubblesToken : public Tokens {
public:
    static constexpr int Max = 500;

    // A new token object that becomes Instance.
    static std::shared_ptr<BubblesToken> Make();
    static inline std::shared_ptr<BubblesToken> Instance;

    TokenType Token() const override { return TokenType::BUBBLES; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "BubblesTokensCanReceive"; }
    std::string TokenAmount() const override { return "BubblesTokens"; }
    void MaxedOut() override;
};
