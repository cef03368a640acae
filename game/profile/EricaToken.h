#pragma once
// Erica tokens: 50 unlock the character.
#include <memory>

#include "game/profile/Tokens.h"

class EricaToken : public Tokens {
public:
    static constexpr int Max = 50;

    // A new token object that becomes Instance.
    static std::shared_ptr<EricaToken> Make();
    static inline std::shared_ptr<EricaToken> Instance;

    TokenType Token() const override { return TokenType::ERICA; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "EricaTokensCanReceive"; }
    std::string TokenAmount() const override { return "EricaTokens"; }
    void MaxedOut() override;
};
