#pragma once
// A token kind as a weighted prize: it weighs nothing once the token cannot be received.
#include <memory>

#include "game/profile/Tokens.h"
#include "game/profile/WeightedInterface.h"

class TokenRewards : public WeightedInterface {
public:
    TokenRewards(std::shared_ptr<Tokens> token, float chance) : chance(chance), token(std::move(token)) {}

    float Chance() const override { return GetChance(); }
    void SetChance(float value) override { chance = value; }
    float GetChance() const { return token && token->CanReceive() ? chance : 0.0f; }

    float chance;
    std::shared_ptr<Tokens> token;
};
