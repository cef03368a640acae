/*
 * Renews the shared token object and, at the limit, ends receiving before reporting an unlock that
 * Achievements currently drops.
 */
#include "game/profile/BubblesBikeToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<BubblesBikeToken> BubblesBikeToken::Make() {
    Instance = std::make_shared<BubblesBikeToken>();
    return Instance;
}

void BubblesBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockBoard, 1);
}
