#pragma once
// Lays a coin arc over a jump: a cubic Bezier from the start along +z, raised by the jump's
// height, with more coins the faster the run. Only the static builder is used; the trims
// of the last arc are kept, as an arc of an unknown jump type reuses them.
#include <memory>

#include <glm/vec3.hpp>

#include "game/track/CoinCurveJumpType.h"

class GameCoinManager;
struct stCell;

class CoinCurveGenerator {
public:
    using JumpType = CoinCurveJumpType;

    // Curve parameters trimmed from the start and the end of the last arc laid.
    static float curveStartOffset;
    static float curveEndOffset;

    // Appends the arc's coins (FromCurve set) to the cell's coin list; returns how many.
    static int GenerateCurve(const glm::vec3& startPos, float length, const std::shared_ptr<stCell>& cell,
                             GameCoinManager* coinManager, int minCoins, int maxCoins, JumpType jumpType,
                             bool fromCenter, float boostMult);

    // How many coins an arc of minCoins..maxCoins carries at the run's speed.
    static int CoinCount(int minCoins, int maxCoins, float boostMult);

    static void Reset();
};
