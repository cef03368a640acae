/*
 * Gives each pickup kind a fixed number and a text name. Random and DailyTaskLetter describe
 * slots: placement resolves them to another kind or to a letter.
 */
#pragma once
// The kind of a pickup slot and of the pickup placed from it.
#include <array>

#include "game/track/LevelEnumName.h"

enum class PowerUpType : int {
    CoinMultiplier = 0,
    Magnet = 1,
    ScoreMultiplier = 2,
    DailyTaskLetter = 3,
    Random = 4,
    MonthlyCollectable = 5,
    MysteryBox = 6,
    DoubleJump = 7,
    Helmet = 8,
    ChristmasPresent = 9,
};

// The size must equal the number of kinds: an extra entry does not compile, while a size raised
// without one leaves an empty entry at the end.
inline constexpr std::array<LevelEnumName<PowerUpType>, 10> kPowerUpTypeNames{{
    {"CoinMultiplier", PowerUpType::CoinMultiplier},
    {"Magnet", PowerUpType::Magnet},
    {"ScoreMultiplier", PowerUpType::ScoreMultiplier},
    {"DailyTaskLetter", PowerUpType::DailyTaskLetter},
    {"Random", PowerUpType::Random},
    {"MonthlyCollectable", PowerUpType::MonthlyCollectable},
    {"MysteryBox", PowerUpType::MysteryBox},
    {"DoubleJump", PowerUpType::DoubleJump},
    {"Helmet", PowerUpType::Helmet},
    {"ChristmasPresent", PowerUpType::ChristmasPresent},
}};
