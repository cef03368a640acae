/*
 * Holds one template per pickup kind that has a model of its own. Load must run before the first
 * cell is rolled, since TemplateFor only hands out what was stored and loads nothing itself.
 */
#include "game/track/Powerups.h"

#include "engine/core/Resources.h"

void Powerups::Load() {
    Magnet = engine::Resources::loadTemplate("Powerups/Magnet");
    ScoreMultiplier = engine::Resources::loadTemplate("Powerups/ScoreMultiplier");
    MonthlyCollectable = engine::Resources::loadTemplate("Powerups/MonthlyCollectable");
    MysteryBox = engine::Resources::loadTemplate("Powerups/MysteryBox");
    DoubleJump = engine::Resources::loadTemplate("Powerups/DoubleJump");
    ChristmasPresent = engine::Resources::loadTemplate("Powerups/ChristmasPresent");
}

engine::GameObject* Powerups::TemplateFor(PowerUpType kind) const {
    switch (kind) {
        case PowerUpType::Magnet: return Magnet;
        case PowerUpType::ScoreMultiplier: return ScoreMultiplier;
        case PowerUpType::MonthlyCollectable: return MonthlyCollectable;
        case PowerUpType::MysteryBox: return MysteryBox;
        case PowerUpType::DoubleJump: return DoubleJump;
        case PowerUpType::ChristmasPresent: return ChristmasPresent;
        // Named one by one instead of under a default, so a compiler that warns about unhandled
        // enumerators points here when a kind is added.
        case PowerUpType::CoinMultiplier:
        case PowerUpType::DailyTaskLetter:
        case PowerUpType::Random:
        case PowerUpType::Helmet: break;
    }
    // PutInCell takes null as "place nothing", so these kinds need no special case there.
    return nullptr;
}
