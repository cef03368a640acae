/*
 * Turns a jump into a row of pooled coins along a Bezier curve. GenerateCurve picks height, length
 * and end trims by jump type, asks CoinCount how many coins the current speed earns, then spawns
 * them at even steps of the curve parameter. The trims are static and outlast the call, so they
 * carry over between arcs until a known jump type or Reset sets them again.
 */
#include "game/track/CoinCurveGenerator.h"

#include <array>

#include "game/foundation/KTUtility.h"
#include "game/profile/GameConstants.h"
#include "game/profile/GameData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/track/Coin.h"
#include "game/track/GameCoinManager.h"
#include "game/track/stCell.h"

float CoinCurveGenerator::curveStartOffset = 0.0f;
float CoinCurveGenerator::curveEndOffset = 0.0f;

void CoinCurveGenerator::Reset() {
    curveStartOffset = 0.0f;
    curveEndOffset = 0.0f;
}

// The share runs from 0.1 at the lowest speed to 1.1 at the highest, and the fraction is cut off.
// For 5 to 25 coins that gives 5 + 2 = 7 and 5 + 22 = 27, so maxCoins is not a hard limit.
int CoinCurveGenerator::CoinCount(int minCoins, int maxCoins, float boostMult) {
    // A boost multiplier of 0 would divide by zero: the rider's is never below 1 in play.
    const float mult = boostMult > 0.0f ? boostMult : 1.0f;
    const float minSpeed = NorvashRemoteConfig::MinSpeed();
    const float maxSpeed = NorvashRemoteConfig::MaxSpeed();
    const float share = 0.1f + (GameData::PlayerRunSpeed / mult - minSpeed) / (maxSpeed - minSpeed);
    return minCoins + static_cast<int>(share * static_cast<float>(maxCoins - minCoins));
}

int CoinCurveGenerator::GenerateCurve(const glm::vec3& startPos, float length, const std::shared_ptr<stCell>& cell,
                                      GameCoinManager* coinManager, int minCoins, int maxCoins, JumpType jumpType,
                                      bool fromCenter, float boostMult) {
    float height = GameConstants::CoinCurveHeightJump;
    switch (jumpType) {
        case JumpType::STANDARD:
            curveStartOffset = 0.0f;
            curveEndOffset = 0.0f;
            break;
        case JumpType::SPRING:
            height = GameConstants::CoinCurveHeightSpring;
            curveStartOffset = GameConstants::CoinCurveOffsetStartSpring;
            curveEndOffset = GameConstants::CoinCurveOffsetEndSpring;
            length *= GameConstants::CoinCurveLengthSpring;
            break;
        case JumpType::RAMP:
            height = GameConstants::CoinCurveHeightRamp;
            curveStartOffset = GameConstants::CoinCurveOffsetStartRamp;
            curveEndOffset = GameConstants::CoinCurveOffsetEndRamp;
            length *= GameConstants::CoinCurveLengthRamp;
            break;
        default:
            break;  // the trims of the previous arc stay
    }
    glm::vec3 start = startPos;
    // The length has already been scaled for the jump type, so the arc that is really laid is the
    // one centred on startPos.
    if (fromCenter) start.z -= length * 0.5f;

    const int n = CoinCount(minCoins, maxCoins, boostMult);
    if (n <= 0 || coinManager == nullptr) return 0;

    const glm::vec3 p3 = start + glm::vec3(0.0f, 0.0f, length);
    const glm::vec3 rise(0.0f, height, 0.0f);
    // The two middle points carry the full rise, but a cubic Bezier does not touch them: halfway
    // along, the arc is at 0.75 of the height.
    const std::array<glm::vec3, 4> points{start, start + 0.33f * (p3 - start) + rise,
                                          start + 0.66f * (p3 - start) + rise, p3};
    // One coin has no spacing to divide by: it sits where the arc starts.
    const float step = n > 1 ? (1.0f - curveStartOffset - curveEndOffset) / static_cast<float>(n - 1) : 0.0f;
    int made = 0;
    for (int i = 0; i < n; ++i) {
        // With both trims at 0.1 and 5 coins the step is 0.2, so the coins sit at 0.1, 0.3, 0.5,
        // 0.7 and 0.9.
        const float t = curveStartOffset + static_cast<float>(i) * step;
        Coin* coin = coinManager->SpawnCoin(KTUtility::Bezier(points, t));
        if (!coin) break;
        if (cell) cell->coins.push_back(coin);
        // Set after the spawn, because handing out a coin clears this flag.
        coin->FromCurve = true;
        ++made;
    }
    return made;
}
