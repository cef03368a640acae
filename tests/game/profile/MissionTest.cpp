/*
 * Puts the mission sets and the player's rank through their whole life against a preference store:
 * the fixed table, progress reports, completion, and what a later launch reads back. Tests report
 * progress by mission kind through AddProgressToMissions, then look at the current set, the stored
 * keys or the notifications collected by the fixture. The mission set and the profile keep static
 * state, so a test that writes the store directly does so before the first read, or calls Reset
 * before reading again.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameData.h"
#include "game/profile/MissionRank.h"
#include "game/profile/MissionTable.h"
#include "game/profile/ProgressionTest.h"

namespace {

// The hook is installed after the base SetUp because that one resets ProgressionHooks. The lambda
// may hold this because the base TearDown resets the hooks again.
struct MissionTest : ProgressionTest {
    void SetUp() override {
        ProgressionTest::SetUp();
        ProgressionHooks::SendNotification = [this](std::string_view title, std::string_view text) {
            notes.push_back(std::string(title) + "|" + std::string(text));
        };
    }
    static void setIndex(int i) { MissionSet::SetMissionSetIndex(i); }
    std::vector<std::string> notes;
};

using T = Mission::Type;

// Guards the table by totals: 29 sets of three missions make 87 rows, 29 of them skipped by advert
// and the other 58 for coins. One mistyped goal or cost shifts a sum even where the row itself
// looks plausible.
TEST_F(MissionTest, TableTranscription) {
    ASSERT_EQ(MissionTable::Sets.size(), 29u);
    int64_t goals = 0, coinSkips = 0;
    int adverts = 0, oneRun = 0;
    for (const auto& set : MissionTable::Sets) {
        std::set<T> kinds;
        for (const auto& m : set.missions) {
            goals += m.goal;
            if (m.skipIsCoins) coinSkips += m.skipCost;
            else {
                ++adverts;
                EXPECT_EQ(m.skipCost, 1);
            }
            oneRun += m.oneRun;
            EXPECT_NE(m.type, T::None);
            // A progress report names only a kind, so three distinct kinds let it point to a
            // single mission of the set.
            kinds.insert(m.type);
        }
        EXPECT_EQ(kinds.size(), 3u) << "a set holds two missions of one kind";
    }
    EXPECT_EQ(goals, 1131906);
    EXPECT_EQ(coinSkips, 135000);
    EXPECT_EQ(adverts, 29);
    EXPECT_EQ(oneRun, 15);
    // Slots carry their index and the stored keys.
    auto& first = MissionSet::missionSets()[0];
    // Slots count from 1, as in the key MissionProgress1, while the set index counts from 0.
    EXPECT_EQ(first.missionA.index, 1);
    EXPECT_EQ(first.missionC.index, 3);
    EXPECT_EQ(first.missionC.type, T::PickUpPowerups);
}

TEST_F(MissionTest, Descriptions) {
    EXPECT_EQ(Mission(1, T::JumpTimes, 20, true, 1, false).Description(), "Jump 20 times in one run");
    EXPECT_EQ(Mission(1, T::ScorePoints, 500000, false, 1, true).Description(), "Score 500000 points");
    EXPECT_EQ(Mission(2, T::ChangeLanes, 50, false, 1, true).Description(), "Change lanes 50 time(s)");
    EXPECT_EQ(Mission(1, T::None, 1, false, 1, true).Description(), "No Mission Data");
    // 99 lies outside the enumerators, so it must reach the fallback text and not the one for
    // None.
    EXPECT_EQ(Mission(1, T(99), 1, false, 1, true).Description(), "Invalid description");
}

// The goal is 100 coins: 40 + 40 = 80 stays silent, 20 more reaches it and notifies, and the last
// 10 still counts, giving a stored 110, but sends nothing. MissionSet::Progress counts finished
// missions, hence 1.
TEST_F(MissionTest, CrossingTheGoalNotifiesOnce) {
    Mission::AddProgressToMissions(T::CollectCoins, 40);
    Mission::AddProgressToMissions(T::CollectCoins, 40);
    EXPECT_TRUE(notes.empty());
    Mission::AddProgressToMissions(T::CollectCoins, 20);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Mission Complete|Pick up 100 coins");
    Mission::AddProgressToMissions(T::CollectCoins, 10);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::getFloat("MissionProgress1"), 110.0f);
    EXPECT_EQ(MissionSet::Progress(), 1);

    Mission::AddProgressToMissions(T::None, 5);
    Mission::AddProgressToMissions(T::JumpTimes, 5);  // not in set 1
    EXPECT_EQ(engine::PlayerPrefs::getFloat("MissionProgress2"), 0.0f);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("MissionProgress3"));
}

TEST_F(MissionTest, StoredProgressIsReadOnceThenCached) {
    // Written before the set is first read, so the mission starts at 499 and one more point meets
    // its goal of 500.
    engine::PlayerPrefs::setFloat("MissionProgress2", 499.0f);
    setIndex(0);
    Mission::AddProgressToMissions(T::ScorePoints, 1);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(MissionSet::GetMissionSet().missionB.Progress(), 500.0f);
}

// JumpTimes stands at 12 of 20 at the first reset and falls to 0, while the other two missions may
// span runs and keep 50 and 300. With 25 jumps the goal is met, so the second reset leaves it
// alone.
TEST_F(MissionTest, OneRunMissionsResetOnlyWhenUnfinished) {
    setIndex(3);  // set 4: A is JumpTimes 20 in one run
    Mission::AddProgressToMissions(T::JumpTimes, 12);
    Mission::AddProgressToMissions(T::CollectCoins, 50);
    Mission::AddProgressToMissions(T::ScorePoints, 300);
    MissionSet::ResetOneRunMissions();
    auto& set = MissionSet::GetMissionSet();
    EXPECT_EQ(set.missionA.Progress(), 0.0f);
    EXPECT_EQ(set.missionB.Progress(), 50.0f);
    EXPECT_EQ(set.missionC.Progress(), 300.0f);

    Mission::AddProgressToMissions(T::JumpTimes, 25);
    MissionSet::ResetOneRunMissions();
    EXPECT_EQ(set.missionA.Progress(), 25.0f);
}

TEST_F(MissionTest, PastTheTableEverythingAnswersEmpty) {
    engine::PlayerPrefs::setFloat("MissionProgress1", 5.0f);
    // Valid indexes run from 0 to 28; 29 is where completing the last set leads. The store is
    // edited directly here, so Reset has to drop the set loaded in the previous pass.
    for (int index : {29, 400}) {
        MissionSet::Reset();
        engine::PlayerPrefs::setInt("MissionSetIndex", index);
        auto& set = MissionSet::GetMissionSet();
        EXPECT_EQ(set.missionA.type, T::None);
        EXPECT_EQ(set.missionB.Description(), "No Mission Data");
        EXPECT_FALSE(MissionSet::IsCompleted());
        EXPECT_EQ(MissionSet::Progress(), 0);
    }
}

TEST_F(MissionTest, NegativeStoredIndexReadsAsTheFirstSet) {
    engine::PlayerPrefs::setInt("MissionSetIndex", -3);
    EXPECT_EQ(MissionSet::MissionSetIndex(), 0);
    EXPECT_EQ(MissionSet::GetMissionSet().missionA.type, T::CollectCoins);
    EXPECT_TRUE(log.contains("MissionSetIndex"));
}

// Finishes every mission of the current set through the reporters' one call.
void finishCurrentSet() {
    // Adding the full goal finishes a mission whatever progress it already had, since progress
    // starts at 0 or above.
    auto& set = MissionSet::GetMissionSet();
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
        Mission::AddProgressToMissions(m->type, m->goal);
    }
}

TEST_F(MissionTest, RankRewardLadder) {
    const auto& r = MissionRank::rankRewards;
    ASSERT_EQ(r.size(), 99u);
    struct Case {
        int rank, reward;
    };
    // The cases sit on both sides of the steps: ranks 0 to 3 pay 200, then bands of five ranks
    // rise by 200 up to 1400 at rank 33, 34 to 97 pay 1500 and 98 pays 9999. That is 4 + 30 + 64 +
    // 1 = 99 entries.
    for (Case c : {Case{0, 200}, Case{3, 200}, Case{4, 400}, Case{8, 400}, Case{9, 600}, Case{28, 1200},
                   Case{29, 1400}, Case{33, 1400}, Case{34, 1500}, Case{97, 1500}, Case{98, 9999}}) {
        EXPECT_EQ(r[size_t(c.rank)], c.reward) << c.rank;
    }
    int64_t sum = 0;
    for (int v : r) sum += v;
    EXPECT_EQ(sum, 4 * 200 + 5 * (400 + 600 + 800 + 1000 + 1200 + 1400) + 64 * 1500 + 9999);
}

TEST_F(MissionTest, FreshProfileHasNoRankAndScoreMultiplierOne) {
    EXPECT_EQ(MissionRank::CurrentRank(), 0);
    EXPECT_EQ(MissionRank::CurrentRankMultiplier(), 0);
    // Set by hand because the progression fixture's resetStatics does not reset GameData.
    GameData::InnerScoreMultiplier = 1;
    GameData::PickupMultipier = 1;
    EXPECT_EQ(GameData::ScoreMultiplier(), 1);
    MissionRank::SetCurrentRankMultiplier(90);
    // The multiplier is capped at 35, so the score multiplier goes from 1 to 1 + 35 = 36.
    EXPECT_EQ(MissionRank::CurrentRankMultiplier(), 35);
    EXPECT_EQ(GameData::ScoreMultiplier(), 36);  // the rank reaches the run through the link
}

TEST_F(MissionTest, CompletingIsRefusedUntilTheSetIsDoneAndOnlyOncePerSet) {
    Mission::AddProgressToMissions(T::CollectCoins, 100);
    Mission::AddProgressToMissions(T::ScorePoints, 500);
    // Two of three missions are done; a refused call must change neither the index nor the rank.
    EXPECT_FALSE(MissionSet::CompleteCurrentMissionSet());
    EXPECT_EQ(MissionSet::MissionSetIndex(), 0);
    EXPECT_EQ(MissionRank::CurrentRank(), 0);

    Mission::AddProgressToMissions(T::PickUpPowerups, 5);
    ASSERT_TRUE(MissionSet::IsCompleted());
    EXPECT_TRUE(MissionSet::CompleteCurrentMissionSet());
    // The double tap: the second call finds set 2 open.
    EXPECT_FALSE(MissionSet::CompleteCurrentMissionSet());
    EXPECT_EQ(MissionSet::MissionSetIndex(), 1);
    EXPECT_EQ(MissionRank::CurrentRank(), 1);
    EXPECT_EQ(MissionRank::CurrentRankMultiplier(), 1);
    EXPECT_EQ(MissionSet::Progress(), 0);
    // The default of -1 tells a stored 0 from an absent key.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(engine::PlayerPrefs::getFloat(Mission::ProgressKey(i), -1), 0.0f);
    EXPECT_EQ(notes.size(), 3u);  // one per mission, none for the cleared progress

    // Flushed: a fresh read of the store (as after a relaunch) finds the new set.
    engine::PlayerPrefs::reset();
    MissionSet::Reset();
    PlayerData::Reset();
    EXPECT_EQ(MissionSet::MissionSetIndex(), 1);
    EXPECT_EQ(MissionRank::CurrentRank(), 1);
}

TEST_F(MissionTest, AllTwentyNineSetsEndPastTheTableAtRankTwentyNine) {
    int completed = 0;
    // The bound of 40 exceeds the 29 sets and ends the loop should the index ever stop advancing.
    for (int guard = 0; guard < 40 && MissionSet::MissionSetIndex() < MissionSet::SetCount; ++guard) {
        finishCurrentSet();
        ASSERT_TRUE(MissionSet::IsCompleted()) << "set " << MissionSet::MissionSetIndex() + 1;
        ASSERT_TRUE(MissionSet::CompleteCurrentMissionSet());
        ++completed;
    }
    EXPECT_EQ(completed, 29);
    EXPECT_EQ(MissionSet::MissionSetIndex(), 29);
    EXPECT_EQ(MissionRank::CurrentRank(), 29);
    EXPECT_EQ(MissionRank::CurrentRankMultiplier(), 29);
    EXPECT_EQ(MissionSet::GetMissionSet().missionA.type, T::None);
    EXPECT_FALSE(MissionSet::IsCompleted());
    EXPECT_FALSE(MissionSet::CompleteCurrentMissionSet());
    EXPECT_EQ(MissionRank::CurrentRank(), 29);
}

TEST_F(MissionTest, SpendingCoinsFeedsASpendCoinsMission) {
    MissionSet::SetMissionSetIndex(4);  // set 5: C is SpendCoins 3000
    // Raising the balance to 5000 is no spend; only the drop to 3500 counts, as 1500.
    PlayerData::SetCoins(5000);
    PlayerData::SetCoins(5000 - 1500);  // a coin skip
    EXPECT_EQ(MissionSet::GetMissionSet().missionC.Progress(), 1500.0f);
}

TEST_F(MissionTest, EditedRankReadsZero) {
    MissionRank::SetCurrentRank(12);
    engine::PlayerPrefs::setString("CurrentRank", "garbage");
    // Without this the rank could still come from memory and not from the edited store.
    PlayerData::Reset();
    EXPECT_EQ(MissionRank::CurrentRank(), 0);
}

}  // namespace

