#pragma once
// The daily word list. The index is what the daily pick draws, so the order is part of the
// game's behaviour under a fixed seed: add words only at the end.
#include <array>
#include <string_view>

struct DailyWords {
    static constexpr std::array<std::string_view, 120> Words{
        "wild", "dark", "ramp", "rail", "fish", "bail", "jump", "flip", "spin", "vert",
        "pads", "grip", "cool", "sick", "coin", "indy", "nose", "city", "foot", "hand",
        "grab", "body", "back", "pick", "rock", "roll", "rear", "kick", "look", "down",
        "heel", "ride", "knee", "tail", "wall", "turn", "fast", "dude", "race", "dash",
        "curb", "deck", "mute", "judo", "hang", "pogo", "belt", "beef", "walk", "over",
        "side", "sack", "snap", "ball", "anti", "slob", "bean", "acid", "cave", "drop",
        "trick", "grind", "stunt", "glide", "boost", "wheel", "board", "score", "stale", "smith",
        "laser", "blast", "ollie", "combo", "front", "comply", "disco", "magic", "stand", "point",
        "swing", "under", "hitch", "elbow", "funky", "stall", "slide", "plant", "split", "blunt",
        "slash", "crazy", "sweet", "wacky", "quick", "turbo", "bonus", "shred", "style", "ledge",
        "crail", "japan", "super", "axle", "power", "alley", "roast", "twist", "salad", "crook",
        "camel", "alpha", "grape", "break", "block", "pivot", "fakie", "primo", "hippy", "quenby",
    };
};
