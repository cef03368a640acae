/*
 * Replaces the shared token object on Make; MaxedOut ends receiving, then reports an unlock that
 * Achievements currently drops.
 */
#include "game/profile/BubblesToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<BubblesToken> BubblesToken::Make() {
    Instance = std::make_shared<BubblesToken>();
    return Instance;
}

void BubblesToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockCharacter, 1);
}
