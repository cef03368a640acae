/*
 * Pins the achievements table by its column totals and checks how progress reaches its rows: the
 * clamp at a goal, and the positions and reports by type that must leave progress at 0. The rows
 * are static data which the tests read and write in place, so the tests count on starting with no
 * progress.
 */
#include "game/profile/ProgressionTest.h"

namespace {

using AchievementsTest = ProgressionTest;

TEST_F(AchievementsTest, TableMatchesTheDesign) {
    const auto& rows = Achievements::AchievementsArray;
    ASSERT_EQ(rows.size(), 23u);
    int64_t goals = 0, steps = 0, oneRun = 0;
    for (const auto& r : rows) {
        goals += r.m_Goal;
        steps += r.m_Steps;
        oneRun += r.m_OneRun;
        EXPECT_FALSE(r.m_Name.empty());
        EXPECT_EQ(r.m_PlayId, r.m_GameCenterId);
        EXPECT_EQ(r.m_Incremental, r.m_Steps > 0);
        EXPECT_EQ(r.m_Progress, 0.0f);
    }
    // The three sums act as a checksum over the 23 rows: one changed goal shifts the total, though
    // two changes that cancel out would pass.
    EXPECT_EQ(goals, 4210825);
    EXPECT_EQ(steps, 518);
    EXPECT_EQ(oneRun, 15);
    EXPECT_EQ(rows[Achievements::AirTimeRow].m_Type, AchievementType::AirTime);
    EXPECT_EQ(rows[Achievements::AirTimeRow].m_Goal, 30);
}

TEST_F(AchievementsTest, AirTimeClampsAtTheGoalAndThenStaysPut) {
    Achievements::AddProgressToSpecificAchievements(5, 12.5f);
    EXPECT_FALSE(Achievements::AchievementsArray[5].isComplete);
    // 12.5 + 40 would be 52.5, so the stored value stops at the goal of 30 and the row completes.
    Achievements::AddProgressToSpecificAchievements(5, 40.0f);
    EXPECT_EQ(Achievements::AchievementsArray[5].m_Progress, 30.0f);
    EXPECT_TRUE(Achievements::AchievementsArray[5].isComplete);
    EXPECT_TRUE(Achievements::AchievementsArray[5].m_IsDirty);
    Achievements::AddProgressToSpecificAchievements(5, 1.0f);
    EXPECT_EQ(Achievements::AchievementsArray[5].m_Progress, 30.0f);

    auto& row = Achievements::AchievementsArray[0];
    // 99999 is one short of the 100000 at which Progress() stops, so the row stays open.
    row.SetProgress(99999.0f);
    EXPECT_FALSE(row.isComplete);
    row.SetProgress(200000.0f);
    EXPECT_TRUE(row.isComplete);
    EXPECT_EQ(row.Progress(), 100000.0f);
}

TEST_F(AchievementsTest, PositionsOutsideTheTableAreLoggedNotUsed) {
    for (int pos : {-1, 23, 1000}) Achievements::AddProgressToSpecificAchievements(pos, 5.0f);
    EXPECT_TRUE(log.contains("no row 23"));
    EXPECT_TRUE(log.contains("no row -1"));
    for (const auto& r : Achievements::AchievementsArray) EXPECT_EQ(r.m_Progress, 0.0f);
}

TEST_F(AchievementsTest, ReportsByTypeChangeNothing) {
    // 1e9 is far over the sum of all goals (4210825), so a report that reached a row would show in
    // the loop below.
    for (int t = 0; t <= 32; ++t) {
        Achievements::AddProgressToAchievements(AchievementType(t), 1e9f);
        Achievements::AddExactProgressToAchievements(AchievementType(t), 1e9f);
    }
    Achievements::ResetOneRunAchievements();
    Achievements::SaveAll();
    for (const auto& r : Achievements::AchievementsArray) {
        EXPECT_EQ(r.m_Progress, 0.0f);
        EXPECT_FALSE(r.isComplete);
    }
}

}  // namespace
