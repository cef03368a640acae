#pragma once
// Anything that can be drawn by weight from a list (card prizes, tokens).
class WeightedInterface {
public:
    virtual ~WeightedInterface() = default;
    virtual float Chance() const = 0;
    virtual void SetChance(float chance) = 0;
};
