/*
 * Make replaces the shared token object; MaxedOut turns receiving off and adds 1 to the
 * UnlockBoard achievement.
 */
#include "game/profile/CoreyBikeToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<CoreyBikeToken> CoreyBikeToken::Make() {
    Instance = std::make_shared<CoreyBikeToken>();
    return Instance;
}

void CoreyBikeToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockBoard, 1);
}
