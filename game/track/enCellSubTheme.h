#pragma once
// Which family of segments the scheduler draws from. Park is loaded but never entered.
#include <array>

#include "game/track/LevelEnumName.h"

enum class enCellSubTheme : int {
    Default = 0,
    City = 1,
    Park = 2,
    Tutorial = 3,
};

inline constexpr std::array<LevelEnumName<enCellSubTheme>, 4> kEnCellSubThemeNames{{
    {"Default", enCellSubTheme::Default},
    {"City", enCellSubTheme::City},
    {"Park", enCellSubTheme::Park},
    {"Tutorial", enCellSubTheme::Tutorial},
}};
