/*
 * Replaces the shared Erica token object on request; maxing out stops further receiving, then
 * reports one achievement step.
 */
#include "game/profile/EricaToken.h"
#include "game/profile/Achievements.h"
std::shared_ptr<EricaToken> EricaToken::Make() {
    Instance = std::make_shared<EricaToken>();
    return Instance;
}

void EricaToken::MaxedOut() {
    SetCanReceive(false);
    Achievements::AddProgressToAchievements(AchievementType::UnlockErica, 1);
}
