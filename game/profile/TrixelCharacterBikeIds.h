#pragma once
// Ids of the riders and boards. They are what the profile stores as the selection
// ("CharacterSelected", "BikeSelected") and what the screens name (the two starting riders,
// the starting board, the daily-reward rider and board), so a shipped value never changes
// meaning. The catalogues (resources/Profile/*.json) carry one row per id.
#include <cstdint>

struct TrixelCharacterBikeIds {
    enum class Characters : int32_t {
        Kit = 0,   // starting rider (first-play choice)
        Juno = 1,  // starting rider (first-play choice)
        Dex = 2,
        Mara = 3,
        Otto = 4,
        Pip = 5,
        Rook = 6,
        Sol = 14,  // the daily reward's rider
    };
    enum class Hoverboards : int32_t {
        Plank = 0,   // shown under the first starting rider
        Comet = 1,
        Ripple = 2,  // shown under the second starting rider
        Volt = 3,
        Nimbus = 4,
        Scout = 5,   // every new player's board
        Ember = 21,
        Aurora = 26,  // the daily reward's board
    };
};
