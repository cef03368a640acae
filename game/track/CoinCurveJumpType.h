#pragma once
// The shape of a coin arc over a jump. The arc builder (CoinCurveGenerator) names it
// CoinCurveGenerator::JumpType; it lives here so the level data can be read without it.
#include <array>

#include "game/track/LevelEnumName.h"

enum class CoinCurveJumpType : int {
    STANDARD = 0,
    SPRING = 1,
    RAMP = 2,
};

inline constexpr std::array<LevelEnumName<CoinCurveJumpType>, 3> kCoinCurveJumpTypeNames{{
    {"STANDARD", CoinCurveJumpType::STANDARD},
    {"SPRING", CoinCurveJumpType::SPRING},
    {"RAMP", CoinCurveJumpType::RAMP},
}};
