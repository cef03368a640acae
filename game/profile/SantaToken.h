#pragma once
// Santa tokens: 100 Christmas presents at most.
#include <memory>

#include "game/profile/Tokens.h"

class SantaToken : public Tokens {
public:
    static constexpr int Max = 100;

    // A new token object that becomes Instance.
    static std::shared_ptr<SantaToken> Make();
    static inline std::shared_ptr<SantaToken> Instance;

    // A Christmas present picked up in a run: one more token while they can be received.
    // Works before any card screen has made an Instance.
    static void CountPresent();

    TokenType Token() const override { return TokenType::SANTA; }
    int MaxTokens() const override { return Max; }
    std::string TokenCanReceive() const override { return "SantaTokensCanReceive"; }
    std::string TokenAmount() const override { return "SantaTokens"; }
    void MaxedOut() override;
};
