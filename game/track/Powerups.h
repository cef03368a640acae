#pragma once
// The pickup model templates of the game scene and the lookup by kind. The scene fills the
// fields from the templates under "Powerups/".
#include "game/track/PowerUpType.h"

namespace engine {
class GameObject;
}

class Powerups {
public:
    engine::GameObject* Magnet = nullptr;
    engine::GameObject* ScoreMultiplier = nullptr;
    engine::GameObject* MonthlyCollectable = nullptr;
    engine::GameObject* MysteryBox = nullptr;
    engine::GameObject* DoubleJump = nullptr;
    engine::GameObject* ChristmasPresent = nullptr;

    // Loads the six templates; a missing one is logged by the loader and stays none.
    void Load();
    // None for CoinMultiplier, DailyTaskLetter, Random and Helmet, and for a template that
    // did not load.
    engine::GameObject* TemplateFor(PowerUpType kind) const;
};
