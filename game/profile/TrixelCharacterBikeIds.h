#pragma once
// Ids of the riders and boards. They are what the profile stores as the selection
// ("CharacterSelected", "BikeSelected"), so a value once shipped never changes meaning; the
// catalogues (resources/Profile/*.json) carry one row per id.
#include <cstdint>

struct TrixelCharacterBikeIds {
    enum class Characters : int32_t {
        Kit = 0,  // the free rider every profile starts with
        Juno = 1,
        Dex = 2,
        Mara = 3,
        Otto = 4,
        Pip = 5,
    };
    enum class Hoverboards : int32_t {
        Plank = 0,  // the free board every profile starts with
        Comet = 1,
        Ripple = 2,
        Volt = 3,
        Nimbus = 4,
    };
};
