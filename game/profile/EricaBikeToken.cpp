/*
 * Make replaces the shared token object; MaxedOut turns receiving off and adds 1 to the UnlockDiva
 * achievement.
 */
#include "game/profile/EricaBikeToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<EricaBikeToken> EricaBikeToken::Make() {
    Instance = std::make_shared<EricaBikeToken>();
    return Instance;
}

void EricaBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockDiva, 1);
}
