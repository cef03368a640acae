// Days and weeks of play in the game scene the runner builds: the daily word's letters and
// the mystery boxes on the street, the week turning on the game clock, and the coins taken
// in flight counting for their missions.
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionSet.h"
#include "game/profile/MissionTable.h"
#include "game/track/LetterMaterial.h"
#include "game/track/PowerUpObject.h"
#include "game/track/PowerupPlacement.h"

namespace {

// 28 December 2026 is a Monday.
const DateTime kMonday(2026, 12, 28);

class GameScenePlayTest : public GameSceneFixture {
protected:
    // The first pickup of that kind on the live track, stepping the run up to `seconds`.
    const PowerUpObject* RideUntilPickup(PowerUpType kind, float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            for (const auto& cell : csVelmor::Instance->m_cells)
                for (const auto& pickup : cell->powerUps)
                    if (pickup->type == kind) return pickup.get();
            Frame(1 / 60.0f);
        }
        return nullptr;
    }
    // A run on the shipped street that nothing ends, so the street keeps coming.
    void StartEndlessRun() {
        LoadScene(GameSceneInventory::kRunScene);
        Frames(5, 1 / 60.0f);
        ASSERT_EQ(GameData::GameState, GameState::Playing);
        GameData::IsInvincible = true;
    }
    // Rides without a touch until the rider crashes and the run ends.
    // A device that has had its free first revive: the offer after the crash runs out.
    static void RideToTheEnd() {
        PlayerData::SetRevived(true);
        for (int i = 0; i < 60 * 600 && GameData::GameState != GameState::Death; ++i) Frame(1 / 60.0f);
        ASSERT_EQ(GameData::GameState, GameState::Death);
    }
    // The current mission set becomes the first one holding that kind, its progress at 0.
    static Mission& UseSetWith(Mission::Type type) {
        for (size_t i = 0; i < MissionTable::Sets.size(); ++i) {
            for (const auto& row : MissionTable::Sets[i].missions) {
                if (row.type != type) continue;
                MissionSet::SetMissionSetIndex(int(i));
                MissionSet& set = MissionSet::GetMissionSet();
                for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
                    if (m->type != type) continue;
                    m->SetProgress(0);
                    return *m;
                }
            }
        }
        ADD_FAILURE() << "no mission set holds type " << int(type);
        return MissionSet::GetMissionSet().missionA;
    }
};

}  // namespace

TEST_F(GameScenePlayTest, TheDaysLettersComeOneByOneAndThenMysteryBoxes) {
    GameClock::SetNow(kMonday.AddDays(2));
    StartEndlessRun();
    DailyTaskManager* task = DailyTaskManager::Manager;
    ASSERT_NE(task, nullptr);
    const std::string word = task->GetCurrentWord();
    ASSERT_FALSE(word.empty());

    const PowerUpObject* letter = RideUntilPickup(PowerUpType::DailyTaskLetter, 600);
    ASSERT_NE(letter, nullptr) << "no letter on the street in ten minutes";
    engine::GameObject* model = letter->mesh->gameObject();
    ASSERT_NE(model, nullptr);
    auto* look = model->getComponentInChildren<LetterMaterial>(true);
    ASSERT_NE(look, nullptr) << "the letter's model is not the letter template";
    ASSERT_NE(task->m_CurrentTexture, nullptr) << "no texture for '" << word[0] << "'";
    EXPECT_EQ(task->m_CurrentTexture->name(), std::string(1, word[0])) << "the word's first letter is shown";
    EXPECT_EQ(look->letterMat->texture, task->m_CurrentTexture);

    // The word taken letter by letter, as the rider's pickup test awards them (an invincible
    // rider rides through water below the pickups, so it cannot take them itself): then the
    // letter slots give mystery boxes.
    for (size_t i = 0; i < word.size(); ++i) task->AwardLetter();
    EXPECT_EQ(DailyTaskManager::LetterObject, nullptr);
    EXPECT_TRUE(task->GetCurrentWord().empty());
    Frame(1 / 60.0f);
    EXPECT_FALSE(DailyTaskManager::SpawningLetters);
    // Every roll passes: the street's few letter slots are what is waited for, not luck.
    PowerupPlacement::Range = [](int min, int) { return min; };
    EXPECT_NE(RideUntilPickup(PowerUpType::MysteryBox, 900), nullptr) << "no mystery box in fifteen minutes";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(GameScenePlayTest, TheWeekTurnsOnceAcrossMondayAndFilesTheWeeksBest) {
    GameClock::SetNow(kMonday.AddDays(6) + TimeSpan::FromHours(20));  // Sunday evening
    LoadScene(GameSceneInventory::kRunScene);
    ASSERT_EQ(LeaderboardController::StartDate(), kMonday);
    RideToTheEnd();
    const int best = LeaderboardController::WeekBestScore();
    ASSERT_GT(best, 0);
    const int champion = LeaderboardController::instance->dataList.front().CurrentScore();

    // Opened again after midnight: last week's best is filed and the week starts clean.
    GameClock::SetNow(kMonday.AddDays(7) + TimeSpan::FromMinutes(5));
    LoadScene(GameSceneInventory::kMainScene);
    EXPECT_EQ(LeaderboardController::StartDate(), kMonday.AddDays(7));
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), best);
    EXPECT_EQ(LeaderboardController::OldChampionBest(), champion);
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 0);

    // Again the same week: nothing is filed twice.
    LeaderboardController::SetWeekBestScore(17);
    GameClock::Advance(TimeSpan::FromHours(30));
    LoadScene(GameSceneInventory::kMainScene);
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), best);
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 17);
}

TEST_F(GameScenePlayTest, ClockSetBackAcrossMondayKeepsTheWeekAndItsResults) {
    GameClock::SetNow(kMonday.AddDays(2));
    LoadScene(GameSceneInventory::kMainScene);
    GameClock::SetNow(kMonday.AddDays(7) + TimeSpan::FromHours(1));
    LeaderboardController::SetWeekBestScore(900);
    LoadScene(GameSceneInventory::kMainScene);  // the week turns: 900 is last week's
    ASSERT_EQ(LeaderboardController::OldWeekBestScore(), 900);
    LeaderboardController::SetWeekBestScore(40);
    std::vector<int> scores;
    for (const auto& rival : LeaderboardController::instance->dataList) scores.push_back(rival.CurrentScore());

    for (const DateTime& now : {kMonday.AddDays(6) + TimeSpan::FromHours(23), kMonday.AddDays(7) + TimeSpan::FromHours(2)}) {
        SCOPED_TRACE(GameClock::CultureText(now));
        GameClock::SetNow(now);  // back over midnight to Sunday, then forward again
        LoadScene(GameSceneInventory::kMainScene);
        EXPECT_EQ(LeaderboardController::StartDate(), kMonday.AddDays(7));
        EXPECT_EQ(LeaderboardController::OldWeekBestScore(), 900);
        EXPECT_EQ(LeaderboardController::WeekBestScore(), 40);
        const auto& rivals = LeaderboardController::instance->dataList;  // the reloaded scene's
        ASSERT_EQ(rivals.size(), scores.size());
        for (size_t i = 0; i < rivals.size(); ++i) EXPECT_EQ(rivals[i].CurrentScore(), scores[i]) << rivals[i].name;
    }
}

TEST_F(GameScenePlayTest, CoinsTakenInFlightCountForTheFlyingMissions) {
    StartEndlessRun();
    Mission& flying = UseSetWith(Mission::Type::CollectCoinsWhenFlying);
    GamePlayer* rider = GamePlayer::instance;
    ASSERT_NE(rider, nullptr);
    GameData::AddCoinsToRun(2);
    EXPECT_FLOAT_EQ(flying.Progress(), 0.0f) << "coins on the road counted as flight coins";
    rider->currentPlayerState = PlayerState::Flying;
    GameData::AddCoinsToRun(3);
    EXPECT_FLOAT_EQ(flying.Progress(), 3.0f);
}
