#pragma once
// One pickup slot of a tile: what may appear there and how likely it is.
#include <glm/vec3.hpp>

#include "game/track/PowerUpType.h"

class KTPowerupDefinition {
public:
    PowerUpType Type = PowerUpType::CoinMultiplier;
    glm::vec3 Position{0.0f};     // offset from the cell origin
    float Chance = 100.0f;        // percent, used only when UseGlobalChance is false
    bool UseGlobalChance = true;  // roll with the run's own chance instead of Chance
};
