/*
 * Drives a weekly leaderboard with a pinned clock. A week starts on a Monday; the first check made
 * seven or more days later archives the player's best and the champion's score, deals new rival
 * scores and moves the start date. The clock is set before the component is made, because making
 * it already runs a first check. Dates and best scores are reached through static calls and work
 * without a component, which brings only the rivals and their sprites. The remaining tests cover
 * the rival table, both the shipped one and broken texts.
 */
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/ProgressionTest.h"

namespace {

using Rivals = std::vector<LeaderboardController::Data>;

// 28 December 2026 is a Monday.
const DateTime kMonday(2026, 12, 28);

struct LeaderboardTest : ProgressionTest {
    // The returned pointer belongs with the game object created here. The seed test destroys that
    // object and goes on with a newly made board, not with the old pointer.
    LeaderboardController* make(Rivals rivals, std::vector<std::string> sprites = {"a", "b", "c"}) {
        auto* go = engine::GameObject::create("Leaderboard");
        return go->addComponent<LeaderboardController>(std::move(rivals), std::move(sprites));
    }
    // The ranges do not overlap: Champ gets at least 900000 and Low at most 200, so Champ leads
    // whatever is dealt.
    static Rivals twoRivals() { return {{"Champ", 900000, 1000000, false}, {"Low", 100, 200, true}}; }
};

TEST_F(LeaderboardTest, FreshInstallStartsTheWeekOnTheLatestMonday) {
    // Before the first check -1 stands for no archived week. The check run by make turns both
    // values into 0.
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), -1);
    EXPECT_EQ(LeaderboardController::OldChampionBest(), -1);
    GameClock::SetNow(DateTime(2026, 12, 31, 15, 0, 0));  // Thursday
    make(twoRivals());
    EXPECT_EQ(LeaderboardController::StartDate(), kMonday);
    EXPECT_EQ(LeaderboardController::VeryFirstStartDate(), kMonday);
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), 0);
    EXPECT_EQ(LeaderboardController::OldChampionBest(), 0);
    EXPECT_EQ(LeaderboardController::CurrentWeek(), 0);
    EXPECT_TRUE(log.contains("Set very first start date!"));
    // The date is stored as tick text, the form that GameClock::ParseTicksText reads back.
    EXPECT_EQ(engine::PlayerPrefs::getString("LeaderboardStartDate"), GameClock::TicksText(kMonday));
}

TEST_F(LeaderboardTest, WeekEndsAtMondayMidnightSevenDaysOn) {
    GameClock::SetNow(kMonday.AddDays(1));
    auto* board = make(twoRivals());
    LeaderboardController::SetWeekBestScore(4321);
    // Read before the week turns, because the turn deals new scores and this one then survives
    // only as OldChampionBest.
    const int champion = board->dataList[0].CurrentScore();

    // The week began on 28 December, so it ends at 4 January 00:00; one second earlier nothing may
    // change.
    GameClock::SetNow(DateTime(2027, 1, 3, 23, 59, 59));  // the week's Sunday, last second
    LeaderboardController::TryResetLeaderboard();
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 4321);
    EXPECT_EQ(LeaderboardController::StartDate(), kMonday);

    GameClock::SetNow(DateTime(2027, 1, 4));  // Monday 00:00
    LeaderboardController::TryResetLeaderboard();
    EXPECT_EQ(LeaderboardController::WeekBestScore(), 0);
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), 4321);
    EXPECT_EQ(LeaderboardController::OldChampionBest(), champion);
    EXPECT_EQ(LeaderboardController::StartDate(), DateTime(2027, 1, 4));
    EXPECT_EQ(LeaderboardController::CurrentWeek(), 1);
    // The first start date stays put as the anchor for CurrentWeek: from 28 December to 4 January
    // is one week.
    EXPECT_EQ(LeaderboardController::VeryFirstStartDate(), kMonday);
}

TEST_F(LeaderboardTest, WeeksAwayAreSkippedAndCounted) {
    GameClock::SetNow(kMonday);
    make(twoRivals());
    GameClock::SetNow(DateTime(2027, 1, 20, 10, 0, 0));  // a Wednesday three weeks on
    // One check catches up on all the weeks missed. From 28 December to 18 January is 21 days,
    // hence week 3, and the start is that week's Monday, not the Wednesday of the check.
    LeaderboardController::TryResetLeaderboard();
    EXPECT_EQ(LeaderboardController::StartDate(), DateTime(2027, 1, 18));
    EXPECT_EQ(LeaderboardController::CurrentWeek(), 3);

    // With the anchor after the current start the difference would be negative; the count stops at
    // 0.
    LeaderboardController::SetVeryFirstStartDate(DateTime(2027, 3, 1));  // after the current week
    EXPECT_EQ(LeaderboardController::CurrentWeek(), 0);
}

TEST_F(LeaderboardTest, RivalScoresCoverTheirRangeInclusiveAndRepeatWithTheSeed) {
    GameClock::SetNow(kMonday);
    engine::Random::initState(1234);
    auto* board = make(twoRivals());
    const int firstChamp = board->dataList[0].CurrentScore();
    const int firstLow = board->dataList[1].CurrentScore();

    std::map<int, int> seen;
    // Low can take 101 values, 100 to 200. With even draws, the chance that a given one never
    // shows up in 3000 weeks is about (100/101)^3000, or 1 in 10^13, and the fixed seed makes each
    // run repeat the same draws.
    for (int week = 1; week <= 3000; ++week) {
        GameClock::SetNow(kMonday.AddDays(7 * week));
        LeaderboardController::TryResetLeaderboard();
        const int s = board->dataList[1].CurrentScore();
        ASSERT_GE(s, 100);
        ASSERT_LE(s, 200);
        ++seen[s];
        const int sprite = board->dataList[1].SpriteIndex();
        ASSERT_GE(sprite, 0);
        ASSERT_LT(sprite, 3);
    }
    EXPECT_EQ(seen.size(), 101u);  // both ends reached

    // The same seed deals the same first week.
    engine::PlayerPrefs::deleteAll();
    // Stored values, static state and the old component all have to go, or the new board would
    // continue the running week and not deal a first one.
    LeaderboardController::Reset();
    engine::GameObject::destroyImmediate(&board->gameObject());
    GameClock::SetNow(kMonday);
    // Seeded directly before make, as in the first deal, so that no other draw shifts the
    // sequence.
    engine::Random::initState(1234);
    board = make(twoRivals());
    EXPECT_EQ(board->dataList[0].CurrentScore(), firstChamp);
    EXPECT_EQ(board->dataList[1].CurrentScore(), firstLow);
}

TEST_F(LeaderboardTest, UnreadableStartDateStartsANewWeekAndAClockSetBackKeepsIt) {
    GameClock::SetNow(DateTime(2027, 1, 6));  // Wednesday
    engine::PlayerPrefs::setString("LeaderboardStartDate", "not-a-date");
    auto* board = make(twoRivals());
    EXPECT_EQ(LeaderboardController::StartDate(), DateTime(2027, 1, 4));
    EXPECT_TRUE(log.contains("LeaderboardStartDate"));

    // The clock goes back before the stored week began, then forward into it again.
    LeaderboardController::SetWeekBestScore(77);
    const int champion = board->dataList[0].CurrentScore();
    // 30 December lies before the stored start of 4 January and 5 January lies inside that week.
    // Neither is a new week, so the best of 77 is not archived and the rivals keep their scores.
    for (const DateTime& now : {DateTime(2026, 12, 30), DateTime(2027, 1, 5)}) {
        GameClock::SetNow(now);
        LeaderboardController::TryResetLeaderboard();
        EXPECT_EQ(LeaderboardController::StartDate(), DateTime(2027, 1, 4));
        EXPECT_EQ(LeaderboardController::WeekBestScore(), 77);
        EXPECT_EQ(LeaderboardController::OldWeekBestScore(), 0);
        EXPECT_EQ(board->dataList[0].CurrentScore(), champion);
    }
}

TEST_F(LeaderboardTest, NoRivalsIsLoggedAndTheWeekStillTurns) {
    GameClock::SetNow(kMonday);
    LeaderboardController::SetWeekBestScore(50);
    make({});
    EXPECT_TRUE(log.contains("rival list is empty"));
    EXPECT_EQ(LeaderboardController::StartDate(), kMonday);
    EXPECT_EQ(LeaderboardController::OldWeekBestScore(), 50);
    // The player's best is archived without rivals too, but there is no champion to record, so
    // this stays at -1.
    EXPECT_EQ(LeaderboardController::OldChampionBest(), -1);

    // With no component at all the check does not fail either.
    LeaderboardController::Reset();
    GameClock::SetNow(kMonday.AddDays(8));
    LeaderboardController::TryResetLeaderboard();
    // Day 8 is a Tuesday, so the start falls back to the Monday on day 7.
    EXPECT_EQ(LeaderboardController::StartDate(), kMonday.AddDays(7));
}

TEST_F(LeaderboardTest, ShippedRivalsLoadAndStraddleTheTierBounds) {
    auto table = LeaderboardController::LoadRivals(LeaderboardController::DefaultRivalsPath);
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_GE(table->rivals.size(), 8u);
    EXPECT_FALSE(table->portraits.empty());
    EXPECT_GT(table->rivals.front().minScore, LeaderboardController::GoldScoreBoundary);
    bool straddlesGold = false, straddlesSilver = false, bronze = false;
    // A rival straddles a bound when its lowest score is below it and its highest reaches it, so
    // its weekly score can land on either side. A bronze rival cannot reach the silver bound at
    // all.
    for (const auto& r : table->rivals) {
        straddlesGold |= r.minScore < LeaderboardController::GoldScoreBoundary &&
                         r.maxScore >= LeaderboardController::GoldScoreBoundary;
        straddlesSilver |= r.minScore < LeaderboardController::SilverScoreBoundary &&
                           r.maxScore >= LeaderboardController::SilverScoreBoundary;
        bronze |= r.maxScore < LeaderboardController::SilverScoreBoundary;
    }
    EXPECT_TRUE(straddlesGold && straddlesSilver && bronze);
}

TEST_F(LeaderboardTest, BadRivalFilesNameTheProblem) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // The texts go from the outside in: a wrong root, missing top-level keys, then faults in
    // single rows and a name shared by two rows. Each error has to name the file as well as the
    // problem.
    for (const Case& c : {
             Case{"[1]", "not a JSON object"},
             Case{R"({"rivals": []})", "version"},
             Case{R"({"version": 1})", "rivals"},
             Case{R"({"version": 1, "rivals": [{"minScore": 1, "maxScore": 2}]})", "rivals[0]: \"name\""},
             Case{R"({"version": 1, "rivals": [{"name": "A", "minScore": 5, "maxScore": 2}]})", "below"},
             Case{R"({"version": 1, "rivals": [{"name": "A", "minScore": -1, "maxScore": 2}]})", "minScore"},
             Case{R"({"version": 1, "rivals": [{"name": "A", "minScore": 1, "maxScore": 2},
                                               {"name": "A", "minScore": 1, "maxScore": 2}]})", "used twice"},
         }) {
        auto r = LeaderboardController::ParseRivals(c.text, "rivals.json");
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error().find("rivals.json"), std::string::npos) << r.error();
        EXPECT_NE(r.error().find(c.expect), std::string::npos) << r.error();
    }
}

}  // namespace
