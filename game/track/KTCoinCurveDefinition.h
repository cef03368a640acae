#pragma once
// One coin arc over a jump, as a tile describes it; the arc is laid out when a cell is
// built from the tile.
#include <glm/vec3.hpp>

#include "game/track/CoinCurveJumpType.h"

class KTCoinCurveDefinition {
public:
    CoinCurveJumpType JumpType = CoinCurveJumpType::STANDARD;
    glm::vec3 Position{0.0f};  // offset from the cell origin
    int MinCoins = 6;          // coins at the slowest run speed
    int MaxCoins = 10;         // coins at the fastest run speed
    bool FromCenter = false;   // Position is the middle of the arc, not its start
};
