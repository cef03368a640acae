#pragma once
// The environment set a cell is dressed in; the city is the only one.
#include <array>

#include "game/track/LevelEnumName.h"

enum class enCellTheme : int {
    NewYork = 0,
};

inline constexpr std::array<LevelEnumName<enCellTheme>, 1> kEnCellThemeNames{{
    {"NewYork", enCellTheme::NewYork},
}};
