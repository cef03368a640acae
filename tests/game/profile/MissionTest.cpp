#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/MissionTable.h"
#include "game/profile/ProgressionTest.h"

namespace {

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
    EXPECT_EQ(first.missionA.index, 1);
    EXPECT_EQ(first.missionC.index, 3);
    EXPECT_EQ(first.missionC.type, T::PickUpPowerups);
}

TEST_F(MissionTest, Descriptions) {
    EXPECT_EQ(Mission(1, T::JumpTimes, 20, true, 1, false).Description(), "Jump 20 times in one run");
    EXPECT_EQ(Mission(1, T::ScorePoints, 500000, false, 1, true).Description(), "Score 500000 points");
    EXPECT_EQ(Mission(2, T::ChangeLanes, 50, false, 1, true).Description(), "Change lanes 50 time(s)");
    EXPECT_EQ(Mission(1, T::None, 1, false, 1, true).Description(), "No Mission Data");
    EXPECT_EQ(Mission(1, T(99), 1, false, 1, true).Description(), "Invalid description");
}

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
    engine::PlayerPrefs::setFloat("MissionProgress2", 499.0f);
    setIndex(0);
    Mission::AddProgressToMissions(T::ScorePoints, 1);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(MissionSet::GetMissionSet().missionB.Progress(), 500.0f);
}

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

}  // namespace
