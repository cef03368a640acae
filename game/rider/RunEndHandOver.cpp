/*
 * Moves a run's results from GameData into the saved profile and queues the result screens. A
 * finished run goes through CloseRun, SaveRun and StackResultScreens in that order, since SaveRun
 * sets the high-score flag that the stacking reads; a quit from pause takes QuitFromPause instead.
 * Both paths store the stocks through SaveToPrefs and end their saving with PlayerData::SaveAll.
 */
#include "game/rider/RunEndHandOver.h"

#include "game/profile/Saturating.h"
#include "game/profile/AchievementType.h"
#include "game/profile/Achievements.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/track/csVelmor.h"

void RunEndHandOver::CloseRun() {
    GameData::SavedNumberOfRuns = Saturating::Add(GameData::SavedNumberOfRuns, 1);
    PlayerData::SetSavedNumberOfRuns(GameData::SavedNumberOfRuns);
    // Reported before the one-run achievements are reset below, so the run's coins are judged
    // first.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    if (csVelmor::Instance) csVelmor::Instance->StopObstacleSounds();
    MissionSet::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
}

void RunEndHandOver::SaveRun() {
    SavePlayerData();
    // The weekly best goes in before the flush: written after it, it would sit in memory
    // only and be lost if the game were closed on the result screens.
    if (GameData::ScoreThisRun > static_cast<float>(GameData::BestScoreWeekly))
        GameData::BestScoreWeekly = static_cast<int>(GameData::ScoreThisRun);
    // The cast drops the fraction: a best of 1234.7 is stored as 1234.
    if (GameData::ScoreThisRun > static_cast<float>(LeaderboardController::WeekBestScore()))
        LeaderboardController::SetWeekBestScore(static_cast<int>(GameData::ScoreThisRun));
    PlayerData::SaveAll();
}

// Pushed in reverse of the order shown: with a mystery box and a high score but no completed
// missions the pushes are Death, MysteryCard, Highscore, and ShowTopMenu starts with Highscore.
void RunEndHandOver::StackResultScreens(RunMenus& menus) {
    menus.PopMenu(false);
    menus.PushDontShowMenu(RunMenus::Screen::Death);
    if (MissionSet::IsCompleted()) menus.PushDontShowMenu(RunMenus::Screen::MissionComplete);
    if (GameData::GotMysteryBoxThisRun) {
        // Cleared as it is used, so one box leads to one card screen.
        GameData::GotMysteryBoxThisRun = false;
        menus.PushDontShowMenu(RunMenus::Screen::MysteryCard);
    }
    if (GameData::HitHighscore) menus.PushDontShowMenu(RunMenus::Screen::Highscore);
    menus.ShowTopMenu();
}

// The run's coins, distance and score are not added to the totals on this path.
void RunEndHandOver::QuitFromPause() {
    MissionSet::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
    SaveToPrefs();
    if (DailyTaskManager::Manager) DailyTaskManager::Manager->Save();
    // Flushed at once: the game is often closed from the menu the quit leads to.
    PlayerData::SaveAll();
}

void RunEndHandOver::SaveToPrefs() {
    PlayerData::SetSuperBoost(GameData::m_SuperBoostQuantity);
    PlayerData::SetHelmet(GameData::m_HelmetQuantity);
    PlayerData::SetDeathRocket(GameData::m_DeathRocketQuantity);
}

void RunEndHandOver::SavePlayerData() {
    PlayerData::SetTotalDistance(Saturating::Add(PlayerData::TotalDistance(), GameData::DistanceThisRun));
    PlayerData::SetTotalCoins(Saturating::Add(PlayerData::TotalCoins(), GameData::CoinsCollectedOnRun));
    if (GameData::CoinsCollectedOnRun > PlayerData::MostCoins()) PlayerData::SetMostCoins(GameData::CoinsCollectedOnRun);
    if (GameData::DistanceThisRun > PlayerData::FurthestDistance())
        PlayerData::SetFurthestDistance(GameData::DistanceThisRun);
    PlayerData::SetCoins(Saturating::Add(PlayerData::Coins(), GameData::CoinsCollectedOnRun));
    if (DailyTaskManager::Manager) DailyTaskManager::Manager->Save();
    SaveToPrefs();
    Achievements::SaveAll();
    // Strictly greater, so equalling the old best raises no flag. HitHighscore is what later puts
    // the Highscore screen on the stack.
    if (PlayerData::BestScore() < GameData::ScoreThisRun) {
        PlayerData::SetBestScore(GameData::ScoreThisRun);
        GameData::BestScore = static_cast<int>(GameData::ScoreThisRun);
        GameData::HitHighscore = true;
    }
}
