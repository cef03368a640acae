/*
 * Checks a mission system with its own rank table, a pool of missions and three slots, A, B and C,
 * that hold indexes into the pool. Progress reaches the missions the slots point at; a finished
 * one then waits until CheckComplete runs for its slot, which awards the stars, moves the mission
 * to its next tier and puts another in the slot. All of this is static state, so the fixture
 * resets it before and after each test.
 */
#include "game/profile/MissionOld.h"
#include "game/profile/MissionRank.h"
#include "game/profile/ProgressionTest.h"

namespace {

struct MissionOldTest : ProgressionTest {
    void SetUp() override {
        ProgressionTest::SetUp();
        MissionOld::Reset();
        // The hook captures this fixture, so it is only usable while the fixture lives. The views
        // are copied into a string because they need not outlast the call.
        ProgressionHooks::SendNotification = [this](std::string_view title, std::string_view text) {
            notes.push_back(std::string(title) + "|" + std::string(text));
        };
        ProgressionHooks::PlayUIUnlock = [this] { ++unlocks; };
    }
    void TearDown() override {
        MissionOld::Reset();
        ProgressionTest::TearDown();
    }
    std::vector<std::string> notes;
    int unlocks = 0;
};

TEST_F(MissionOldTest, RankTable) {
    const auto& ranks = MissionOld::Ranks();
    ASSERT_EQ(ranks.size(), 99u);
    int64_t stars = 0, coins = 0;
    int multiplierRanks = 0;
    for (const auto& r : ranks) {
        stars += r.StarsInLevel;
        coins += r.CoinReward;
        multiplierRanks += r.Reward == MissionOld::RankRewards::Multiplier;
    }
    // Written as number of ranks times stars, so 61 * 15 means 61 ranks of 15 stars; the counts
    // add up to the 99 ranks. The coin sum below is built the same way.
    EXPECT_EQ(stars, 2 * 3 + 2 * 4 + 4 + 3 * 5 + 6 + 2 * 6 + 3 * 7 + 3 * 8 + 2 * 9 + 9 + 3 * 10 + 11 + 2 * 11 + 3 * 12 +
                         3 * 13 + 2 * 14 + 61 * 15 + 20 + 25 + 30 + 30);
    EXPECT_EQ(coins, 4 * 200 + 5 * 400 + 5 * 600 + 5 * 800 + 5 * 1000 + 5 * 1200 + 5 * 1400 + 64 * 1500 + 9999);
    EXPECT_EQ(multiplierRanks, 35);
    EXPECT_EQ(ranks[0].Name, "RANK 1");
    EXPECT_EQ(ranks[98].Name, "RANK 99");
    EXPECT_EQ(ranks[98].CoinReward, 9999);
}

TEST_F(MissionOldTest, KnownPoolRows) {
    auto& pool = MissionOld::OneStarMissions();
    ASSERT_EQ(pool.size(), 8u);
    EXPECT_EQ(MissionOld::m_MissionList.size(), pool.size());
    EXPECT_EQ(pool[0].m_Name, "Mission 1");
    EXPECT_EQ(pool[0].Goal(), 5);
    EXPECT_EQ(pool.back().m_Name, "Mission 46");
    int64_t goals = 0;
    for (const auto& m : pool) {
        EXPECT_TRUE(m.m_Loopable);
        EXPECT_EQ(m.m_Cost, 500);
        // Each mission has four tiers. The first number of a tier is its stars, 1 to 4, and the
        // second its goal; the total below has one term per mission, holding its four goals
        // together.
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(m.goalsAndStars[size_t(t)][0], t + 1);
            goals += m.goalsAndStars[size_t(t)][1];
        }
    }
    EXPECT_EQ(goals, 60 + 25500 + 2550 + 175000 + 775000 + 165000 + 28000 + 1850);
    EXPECT_EQ(pool[0].Description(), "Spend 5 seconds in the clouds in one run.");
    EXPECT_EQ(pool.back().Description(), "Change lanes 100 times.");
}

TEST_F(MissionOldTest, FinishedTierIgnoresProgressUntilItsSlotCompletes) {
    MissionOld::CurrentMissionA = 1;  // "Mission 5", coins 2500
    // 3000 coins against a goal of 2500: progress stops at the goal and the other 500 are dropped,
    // not saved for the next tier.
    MissionOld::AddProgressToMissions(MissionType::CollectCoins, 3000);
    auto& m = MissionOld::OneStarMissions()[1];
    EXPECT_TRUE(m.isComplete);
    EXPECT_EQ(m.m_Progress, 2500.0f);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(MissionOld::CompletedAMission);
    // CheckComplete has not run, so the mission is still marked complete: more coins add nothing
    // and no second notification goes out.
    MissionOld::AddProgressToMissions(MissionType::CollectCoins, 10);
    EXPECT_EQ(m.m_Progress, 2500.0f);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(MissionOldTest, ThirdStarOfRankOneRaisesTheRankAndPays) {
    auto& pool = MissionOld::OneStarMissions();
    MissionOld::CurrentMissionA = 7;  // "Mission 46": tier 1 is worth one star
    MissionOld::CurrentMissionB = 1;
    MissionOld::CurrentMissionC = 2;
    // The first rank needs three stars. Two are held and this tier brings one, so 2 + 1 fills it:
    // the rank index goes from 0 to 1, the stars return to 0 and 200 coins are paid.
    MissionOld::StarsInRank = 2;
    const int coins = PlayerData::Coins();
    MissionOld::AddProgressToMissions(MissionType::ChangeLanes, 100);
    ASSERT_TRUE(pool[7].isComplete);
    // Progress alone only marked the mission complete. This call settles it, changes the slot it
    // is given and stores the new index under the key passed with it.
    MissionOld::CheckComplete(MissionOld::CurrentMissionA, "CurrentMissionA");
    EXPECT_EQ(MissionOld::CurrentRank, 1);  // "RANK 2"
    EXPECT_EQ(MissionOld::CurrentMultiplier, 1);
    EXPECT_EQ(MissionOld::StarsInRank, 0);
    EXPECT_EQ(PlayerData::Coins(), coins + 200);
    // The slot took a fresh mission; the finished one moved to its next tier.
    EXPECT_NE(MissionOld::CurrentMissionA, 7);
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionA", -1), MissionOld::CurrentMissionA);
    EXPECT_FALSE(pool[7].isComplete);
    EXPECT_EQ(pool[7].timesCompleted, 1);
    // One completion selects the second tier, whose goal is 250 where the first was 100.
    EXPECT_EQ(pool[7].Goal(), 250);
    // It writes the live rank's keys: the reason nothing may call it.
    EXPECT_EQ(MissionRank::CurrentRank(), 1);
    EXPECT_EQ(MissionRank::CurrentRankMultiplier(), 1);
}

TEST_F(MissionOldTest, SlotsDefaultApartAndCellsCountOnce) {
    MissionOld::UpdateCurrentMissionSet();
    EXPECT_EQ(MissionOld::CurrentMissionA, 0);
    EXPECT_EQ(MissionOld::CurrentMissionB, 1);
    EXPECT_EQ(MissionOld::CurrentMissionC, 2);

    MissionOld::CurrentMissionA = 7;  // ChangeLanes; no tunnel mission in the known pool
    // The caller keeps this flag for the current cell. The first call sets it, and a call that
    // finds it set does nothing, so a cell is counted once.
    bool counted = false;
    MissionOld::UpdateCurrentTile(enCellType::Tunnel_Start, counted);
    EXPECT_TRUE(counted);
    MissionOld::UpdateCurrentTile(enCellType::Tunnel_Start, counted);  // same cell: nothing
    // Only three slots exist, so an unknown number is logged and otherwise ignored.
    MissionOld::UpdateIndividualMission(5);
    EXPECT_TRUE(log.contains("no slot 5"));
}

TEST_F(MissionOldTest, OneRunResetAndSaveLoad) {
    auto& clouds = MissionOld::OneStarMissions()[0];
    // This mission must be done within one run, so its partial progress is wiped by the one-run
    // reset.
    clouds.SetProgress(3.0f);
    MissionOld::ResetOneRunMissions();
    EXPECT_EQ(clouds.m_Progress, 0.0f);

    auto& coins = MissionOld::OneStarMissions()[1];
    coins.SetProgress(1234.9f);
    coins.timesCompleted = 2;
    MissionOld::SaveAll();
    // The key is "M" followed by the mission name. Progress is stored as a whole number, so 1234.9
    // is saved as 1234 and the fraction is gone after loading.
    EXPECT_EQ(PlayerData::GetIntSecure("MMission 5"), 1234);
    // Tiers are indexed 0 to 3, so a stored 17 is brought down to 3 on load; used as it stands it
    // would index past the last tier.
    PlayerData::SetIntSecure("TimesCompletedMMission 5", 17);  // out of the tier range
    MissionOld::LoadAll();
    EXPECT_EQ(coins.m_Progress, 1234.0f);
    EXPECT_EQ(coins.timesCompleted, 3);
}

}  // namespace
