#pragma once
// EricaBike tokens: 25 unlock the board.
#include <memory>

#include "game/profile/Tokens.h"

class EricaBikeToken : public Tokens {
public:
    static constexpr int Max = 25;

    // A new token object that becomes Instance.
    static std::shared_ptr<EricaBikeToken> Make();
    static inline std::shared_ptr<EricaBikeToken> Instance;

    TokenType Token() const override { return TokenType::ERICA_BIKE; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "EricaBikeTokensCanReceive"; }
    std::string TokenAmount() const override { return "EricaBikeTokens"; }
    void MaxedOut() override;
};
