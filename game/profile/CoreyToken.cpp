/*
 * Make replaces the shared token object; MaxedOut turns receiving off and adds 1 towards
 * UnlockCorey.
 */
#include "game/profile/CoreyToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<CoreyToken> CoreyToken::Make() {
    Instance = std::make_shared<CoreyToken>();
    return Instance;
}

void CoreyToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockCorey, 1);
}
