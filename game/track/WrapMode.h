#pragma once
// How an obstacle walks its position nodes. Values match the numbers older level files
// store; Clamp is another name for Once. Only Once, Loop and PingPong can be run by an
// obstacle: the loader rejects the others where they would be used.
#include <array>

#include "game/track/LevelEnumName.h"

enum class WrapMode : int {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

inline constexpr std::array<LevelEnumName<WrapMode>, 6> kWrapModeNames{{
    {"Default", WrapMode::Default},
    {"Once", WrapMode::Once},
    {"Clamp", WrapMode::Clamp},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
}};
