#pragma once
// Corey tokens: 2 unlock the character.
#include <memory>

#include "game/profile/Tokens.h"

class CoreyToken : public Tokens {
public:
    static constexpr int Max = 2;

    // A new token object that becomes Instance.
    static std::shared_ptr<CoreyToken> Make();
    static inline std::shared_ptr<CoreyToken> Instance;

    TokenType Token() const override { return TokenType::COREY; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "CoreyTokensCanReceive"; }
    std::string TokenAmount() const override { return "CoreyTokens"; }
    void MaxedOut() override;
};
