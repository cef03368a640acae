#pragma once
// CoreyBike tokens: 100 unlock the board.
#include <memory>

#include "game/profile/Tokens.h"

class CoreyBikeToken : public Tokens {
public:
    static constexpr int Max = 100;

    // A new token object that becomes Instance.
    static std::shared_ptr<CoreyBikeToken> Make();
    static inline std::shared_ptr<CoreyBikeToken> Instance;

    TokenType Token() const override { return TokenType::COREY_BIKE; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "CoreyBikeTokensCanReceive"; }
    std::string TokenAmount() const override { return "CoreyBikeTokens"; }
    void MaxedOut() override;
};
