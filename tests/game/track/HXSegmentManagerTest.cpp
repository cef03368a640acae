/*
 * Drives the segment scheduler directly, with hand-made segments in place of level files. Tests
 * fill the static segment lists, set the timers and mode flags, and call AddSegments, which sorts
 * the lists into speed buckets on first use and then queues the tiles of drawn segments in
 * GameData::TileSpawnList. NextSegment wraps one such draw and reports the name stamped on the
 * queued tile. Sorting also rolls TimeBetweenGlides, so a test that needs a known interval calls
 * AddSegments(0) first and sets the interval afterwards. M::Update advances the glider and
 * transition timers, while segment locks run out on engine steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/GameData.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTTile.h"
#include "game/ui/NMenuManager.h"
#include "engine/core/GameObject.h"

namespace {

using Segment = HXSegmentManager::HXSegment;
using M = HXSegmentManager;

// Stands on the plain gtest base with no track or rider; the menu manager is the one object it
// creates. The scheduler, its lists and GameData are static, so both SetUp and TearDown reset them
// to keep tests from affecting each other.
class HXSegmentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        // A fixed seed makes the draws and the rolled intervals repeat from run to run.
        engine::Random::initState(1234);
        GameData::Reset();
        KTTile::Reset();
        HXSegmentManager::Reset();
        engine::Log::addSink(&log);
        // 0.4 falls into bucket 0, so tests that leave the speed alone draw from there.
        GameData::PlayerSpawnSpeed = 0.4f;
        GameData::CurrentSubTheme = enCellSubTheme::City;
        // The locks run on the menu manager, as in the game scene.
        engine::GameObject::create("NMenuManager")->addComponent<NMenuManager>();
    }
    void TearDown() override {
        // The sink is a member of this fixture and must be taken off the log before it is
        // destroyed.
        engine::Log::removeSink(&log);
        engine::Engine::reset();
        NMenuManager::Reset();
        HXSegmentManager::Reset();
        GameData::Reset();
    }

    // A segment whose tiles are named "<name> 0", "<name> 1", ...
    static Segment::Ref Make(const std::string& name, int tileCount = 1, float minSpawn = 0.0f, float maxSpawn = 0.0f,
                             float lockOut = 0.0f) {
        // The defaults give one tile, no lock and an open speed window, because a maximum of 0
        // stands for no upper limit.
        auto segment = std::make_shared<Segment>();
        segment->Name = name;
        segment->MinSpawnDistance = minSpawn;
        segment->MaxSpawnDistance = maxSpawn;
        segment->TimeUntilNextAllowed = lockOut;
        for (int i = 0; i < tileCount; ++i) {
            auto tile = std::make_shared<KTTile>();
            tile->Name = name + " " + std::to_string(i);
            tile->Type = enCellType::Run;
            segment->Definitions.push_back(tile);
        }
        return segment;
    }
    // One segment in every list, named after its list.
    static void FillEveryList() {
        M::CitySegments = {Make("City")};
        M::ParkSegments = {Make("Park")};
        M::BoostSegments = {Make("Boost")};
        M::GliderSegments = {Make("Glider")};
        M::GliderSegments2 = {Make("Glider2")};
        M::FromParkTransitionSegments = {Make("FromPark")};
        M::FromCityTransitionSegments = {Make("FromCity")};
        M::MegaRampSegments = {Make("GliderStart")};
        M::TutorialSegments = {Make("Tutorial")};
        // The buckets are copies sorted from these lists. Without this, the next AddSegments would
        // go on drawing from the old ones.
        M::HasSortedLists = false;
    }
    // Queues one segment and gives the name of the segment that queued the last tile.
    static std::string NextSegment() {
        // Emptied first, so that an empty queue afterwards means this draw added nothing.
        GameData::TileSpawnList.clear();
        M::AddSegments(1);
        if (GameData::TileSpawnList.empty()) return "<nothing>";
        const KTTile::Ref& tile = GameData::TileSpawnList.back();
        // The plain straight is recognised by identity: it is the one shared StraightEmpty tile,
        // whatever its name.
        return tile == KTTile::StraightEmpty ? "<straight>" : tile->Segment;
    }

    engine::CaptureSink log;
};

TEST_F(HXSegmentManagerTest, BucketIsTheFirstSpeedThatReachesTheSpawnSpeed) {
    // 0.45 is still reached by bucket 0, while 0.47 is not and moves on to bucket 1. 0.81 lies
    // above all the buckets and goes back to 0.
    const std::pair<float, int> cases[] = {{0.4f, 0}, {0.45f, 0}, {0.47f, 1}, {0.5f, 1},
                                           {0.62f, 4}, {0.8f, 7}, {0.81f, 0}, {0.0f, 0}};
    for (const auto& [speed, bucket] : cases) EXPECT_EQ(M::BucketForSpeed(speed), bucket) << speed;
}

TEST_F(HXSegmentManagerTest, SegmentsSitInEveryBucketTheirWindowCovers) {
    // Mid has both limits and shows up in buckets 1 and 3 but not in 0 or 4. Open has none and
    // sits everywhere. Fast has only a minimum of 0.7, so it starts at bucket 5 and is still there
    // in 7. Within a bucket the order of the list is kept, which a draw by index depends on.
    M::CitySegments = {Make("Mid", 1, 0.5f, 0.6f), Make("Open", 1, 0.0f, 0.0f), Make("Fast", 1, 0.7f, 0.0f)};
    M::AddSegments(1);
    ASSERT_TRUE(M::HasSortedLists);
    auto names = [](int k) {
        std::string out;
        for (const auto& s : M::SortedCitySegments[static_cast<size_t>(k)]) out += s->Name + ";";
        return out;
    };
    EXPECT_EQ(names(0), "Open;");
    EXPECT_EQ(names(1), "Mid;Open;");
    EXPECT_EQ(names(3), "Mid;Open;");
    EXPECT_EQ(names(4), "Open;");
    EXPECT_EQ(names(5), "Open;Fast;");
    EXPECT_EQ(names(7), "Open;Fast;");
    // The first use after a load also rolls the first glider interval.
    EXPECT_GE(M::TimeBetweenGlides, 1.0f);
    EXPECT_LE(M::TimeBetweenGlides, 120.0f);
}

TEST_F(HXSegmentManagerTest, RulesApplyInPriorityOrder) {
    struct Case {
        const char* label;
        bool flight, flight2, boost;
        float sinceGlider, sinceTransition;
        enCellSubTheme subTheme;
        const char* expect;
    };
    // Rows that switch on several causes show which one wins: glider mode, second glider mode,
    // boost mode, due glider start, due transition, and last the sub-theme's own list. With the
    // interval at 100, a value of 500 makes the glider start due. A transition is due at exactly
    // 30 s but not at 29.9.
    const Case cases[] = {
        {"plain city", false, false, false, 0, 0, enCellSubTheme::City, "City"},
        {"default is city", false, false, false, 0, 0, enCellSubTheme::Default, "City"},
        {"glider mode first", true, true, true, 500, 500, enCellSubTheme::City, "Glider"},
        {"second glider mode", false, true, true, 500, 500, enCellSubTheme::City, "Glider2"},
        {"boost mode", false, false, true, 500, 500, enCellSubTheme::City, "Boost"},
        {"glider start before transition", false, false, false, 500, 500, enCellSubTheme::City, "GliderStart"},
        {"transition after 30 s", false, false, false, 0, 30, enCellSubTheme::City, "FromCity"},
        {"not yet 30 s", false, false, false, 0, 29.9f, enCellSubTheme::City, "City"},
        {"tutorial", false, false, false, 0, 0, enCellSubTheme::Tutorial, "Tutorial"},
        {"park", false, false, false, 0, 0, enCellSubTheme::Park, "Park"},
        {"park glider start takes the park transition", false, false, false, 500, 0, enCellSubTheme::Park, "FromPark"},
        {"park transition", false, false, false, 0, 30, enCellSubTheme::Park, "FromPark"},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh lists and sets all flags and timers, since a draw changes
        // them: a glider start, for one, sets both timers back to 0.
        FillEveryList();
        M::transitionedFromPark = false;
        M::TimeBetweenGlides = 100.0f;
        M::AddSegments(0);  // sorts; rolls TimeBetweenGlides, so set the timers after
        M::TimeBetweenGlides = 100.0f;
        GameData::SpawnFlightTiles = c.flight;
        GameData::SpawnFlightTiles2 = c.flight2;
        GameData::SpawnBoostTiles = c.boost;
        M::timeSinceGlider = c.sinceGlider;
        M::timeSinceTransition = c.sinceTransition;
        GameData::CurrentSubTheme = c.subTheme;
        EXPECT_EQ(NextSegment(), c.expect) << c.label;
    }
}

TEST_F(HXSegmentManagerTest, EmptyModeListsFallThrough) {
    FillEveryList();
    M::GliderSegments.clear();
    M::BoostSegments.clear();
    // Both modes are on but neither has segments, so the draw passes them by and ends in the city
    // list instead of failing.
    GameData::SpawnFlightTiles = true;
    GameData::SpawnBoostTiles = true;
    EXPECT_EQ(NextSegment(), "City");

    // Without a Park-side transition there is no glider start and no transition at all.
    FillEveryList();
    // The Park-side list matters even while riding in the city: when it is empty, neither a glider
    // start nor the city's own transition is drawn.
    M::FromParkTransitionSegments.clear();
    M::AddSegments(0);
    GameData::SpawnFlightTiles = false;
    GameData::SpawnBoostTiles = false;
    M::timeSinceGlider = 1000.0f;
    M::TimeBetweenGlides = 10.0f;
    M::timeSinceTransition = 1000.0f;
    EXPECT_EQ(NextSegment(), "City");
    // The glider start was never attempted, so its timer keeps running. A glider start that is
    // attempted but locked does restart it.
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 1000.0f);
}

TEST_F(HXSegmentManagerTest, GliderStartRestartsTheGliderCycle) {
    FillEveryList();
    M::AddSegments(0);
    M::TimeBetweenGlides = 5.0f;
    // Equal to the interval, which already counts as due.
    M::timeSinceGlider = 5.0f;
    M::timeSinceTransition = 12.0f;
    GameData::CanUpdateGlider = true;
    EXPECT_EQ(NextSegment(), "GliderStart");
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.0f);
    // The glider start clears the transition timer too, so a transition cannot follow it directly.
    EXPECT_FLOAT_EQ(M::timeSinceTransition, 0.0f);
    EXPECT_FALSE(GameData::CanUpdateGlider);
    // The interval rolled after a glider start is 60 to 180 s, longer than the 1 to 120 s rolled
    // after a load or ResetData.
    EXPECT_GE(M::TimeBetweenGlides, 60.0f);
    EXPECT_LE(M::TimeBetweenGlides, 180.0f);

    // Until the rider reaches a hill or ramp start, the glider timer stands still.
    GameData::GameState = GameState::Playing;
    GameData::deltaTime = 0.5f;
    // Ten updates of 0.5 s put 5 s on the transition timer alone, as the draw has switched
    // CanUpdateGlider off.
    for (int i = 0; i < 10; ++i) M::Update();
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_FLOAT_EQ(M::timeSinceTransition, 5.0f);
    GameData::CanUpdateGlider = true;
    M::Update();
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.5f);
}

TEST_F(HXSegmentManagerTest, TimersRunOnlyInPlayAndTheGliderOneNotWhileFlying) {
    GameData::deltaTime = 0.25f;
    GameData::CanUpdateGlider = true;
    // None of these states is play, so the updates must add nothing to either timer.
    for (GameState state : {GameState::MainMenu, GameState::Pause, GameState::Death}) {
        GameData::GameState = state;
        M::Update();
    }
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_FLOAT_EQ(M::timeSinceTransition, 0.0f);

    GameData::GameState = GameState::Playing;
    M::Update();
    // Static, so the lambda can read it without a capture and it stays valid after the test body
    // ends.
    static bool flying = true;
    M::IsRiderFlying = [] { return flying; };
    // The update before this one added 0.25 to both timers; this one, in flight, adds only to the
    // transition timer, hence 0.25 against 0.5.
    M::Update();
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.25f);
    EXPECT_FLOAT_EQ(M::timeSinceTransition, 0.5f);

    M::timeSinceGlider = 3;
    M::timeSinceTransition = 4;
    GameData::CanUpdateGlider = false;
    // A new run starts with both timers at 0, the glider timer free to run and a newly rolled
    // interval.
    M::ResetData();
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_FLOAT_EQ(M::timeSinceTransition, 0.0f);
    EXPECT_TRUE(GameData::CanUpdateGlider);
    EXPECT_GE(M::TimeBetweenGlides, 1.0f);
    EXPECT_LE(M::TimeBetweenGlides, 120.0f);
}

TEST_F(HXSegmentManagerTest, TransitionComesAfterThirtySecondsOfPlay) {
    FillEveryList();
    M::ResetData();
    M::AddSegments(0);
    // Set after the sort, which rolls its own value, and far enough out that no glider start comes
    // before the transition.
    M::TimeBetweenGlides = 1000.0f;
    GameData::GameState = GameState::Playing;
    GameData::deltaTime = 0.5f;
    int updates = 0;
    std::string drawn;
    // Draws before each update. After 60 updates of 0.5 s the timer stands at 30 s and the next
    // draw is the transition. The limit of 200 ends the loop if none ever comes.
    while ((drawn = NextSegment()) == "City" && updates < 200) {
        M::Update();
        ++updates;
    }
    EXPECT_EQ(drawn, "FromCity");
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(NextSegment(), "City") << "the transition resets its timer";
}

TEST_F(HXSegmentManagerTest, QueuesEveryTileInOrderAndStampsIt) {
    M::CitySegments = {Make("Three", 3, 0.0f, 0.7f)};
    M::AddSegments(1);
    ASSERT_EQ(GameData::TileSpawnList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const KTTile& tile = *GameData::TileSpawnList[static_cast<size_t>(i)];
        EXPECT_EQ(tile.Name, "Three " + std::to_string(i));
        EXPECT_EQ(tile.Segment, "Three");
        // The segment's upper speed limit is copied to its tiles, so it can still be read once
        // they are queued.
        EXPECT_FLOAT_EQ(tile.MaxSpawn, 0.7f);
    }
    // The argument counts segments, not tiles: two more segments of three tiles bring the queue
    // from 3 to 9.
    M::AddSegments(2);
    EXPECT_EQ(GameData::TileSpawnList.size(), 9u);
    M::AddSegments(0);
    // Zero and negative counts queue nothing.
    M::AddSegments(-1);
    EXPECT_EQ(GameData::TileSpawnList.size(), 9u);
}

TEST_F(HXSegmentManagerTest, LockedSegmentIsNotDrawnUntilItsTimeIsOver) {
    Segment::Ref locking = Make("Locking", 1, 0, 0, 5.0f);
    M::CitySegments = {locking, Make("Other")};
    // Draw until the locking segment comes up; from then on only the other one for 5 s.
    int tries = 0;
    // The draw is random, so it may take several tries; 100 in a row without the locking segment
    // counts as a failure.
    while (NextSegment() != "Locking" && ++tries < 100) {
    }
    ASSERT_LT(tries, 100);
    EXPECT_FALSE(locking->CanUseSegment);
    float elapsed = 0.0f;
    while (elapsed < 4.9f) {
        EXPECT_EQ(NextSegment(), "Other") << "at " << elapsed << " s";
        // The lock counts engine time through the menu manager, so stepping the engine is what
        // runs it down; M::Update plays no part.
        engine::Engine::get().step(0.1f);
        elapsed += 0.1f;
    }
    // The loop stops just short of the 5 s lock, and these steps carry the clock past its end.
    for (int i = 0; i < 3; ++i) engine::Engine::get().step(0.1f);
    EXPECT_TRUE(locking->CanUseSegment);

}

TEST_F(HXSegmentManagerTest, ALockOutlivesAReloadThatDropsItsSegment) {
    // Watches the segment without owning it, so it expires once the last real owner lets go.
    std::weak_ptr<Segment> watched;
    {
        Segment::Ref locking = Make("Locking", 1, 0, 0, 2.0f);
        watched = locking;
        M::CitySegments = {locking};
        EXPECT_EQ(NextSegment(), "Locking");
    }
    M::CitySegments = {Make("Reloaded")};
    M::HasSortedLists = false;
    GameData::TileSpawnList.clear();
    EXPECT_FALSE(watched.expired()) << "the running lock keeps its segment";
    // 2.5 s, enough to end the 2 s lock.
    for (int i = 0; i < 25; ++i) engine::Engine::get().step(0.1f);
    // This draw has to precede the last check: it sorts the new list, which replaces buckets that
    // were filled from the old one.
    EXPECT_EQ(NextSegment(), "Reloaded");
    EXPECT_TRUE(watched.expired()) << "and lets it go when it ends";
}

TEST_F(HXSegmentManagerTest, AnAllLockedOrEmptyListEndsWithAPlainStraight) {
    Segment::Ref only = Make("Only", 1, 0, 0, 100.0f);
    M::CitySegments = {only};
    // The first draw takes the only segment and locks it for 100 s, so the other two find nothing
    // free and queue the straight.
    M::AddSegments(3);
    ASSERT_EQ(GameData::TileSpawnList.size(), 3u);
    EXPECT_EQ(GameData::TileSpawnList[0]->Segment, "Only");
    EXPECT_EQ(GameData::TileSpawnList[1], KTTile::StraightEmpty);
    EXPECT_EQ(GameData::TileSpawnList[2], KTTile::StraightEmpty);
    EXPECT_TRUE(log.contains("locked")) << "the straight is explained in the log";
    // Two straights were queued, yet only one error is logged.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << "once, not on every draw";

    // A locked glider list falls through to the city; with the city locked too, a straight.
    log.clear();
    M::GliderSegments = {Make("Glider", 1, 0, 0, 100.0f)};
    // Sorting again does not free the city segment, because the lock is kept on the segment itself
    // and not in the buckets.
    M::HasSortedLists = false;
    GameData::SpawnFlightTiles = true;
    EXPECT_EQ(NextSegment(), "Glider");
    EXPECT_EQ(NextSegment(), "<straight>");

    // Nothing loaded at all: no crash, a straight, and a message.
    M::Reset();
    log.clear();
    GameData::SpawnFlightTiles = false;
    EXPECT_EQ(NextSegment(), "<straight>");
    EXPECT_TRUE(log.contains("City"));
}

TEST_F(HXSegmentManagerTest, LockedGliderStartLeavesTheTimerRestartedAndFallsThrough) {
    FillEveryList();
    M::MegaRampSegments = {Make("GliderStart", 1, 0, 0, 100.0f)};
    // Locked by hand, so no time or earlier draw is needed. It is done before the sort, which
    // takes this same segment into the buckets.
    M::MegaRampSegments[0]->CanUseSegment = false;
    M::AddSegments(0);
    M::TimeBetweenGlides = 1.0f;
    M::timeSinceGlider = 2.0f;
    EXPECT_EQ(NextSegment(), "City");
    // The cycle restarts before the lock is noticed. The due glider start is therefore lost until
    // the next interval, not retried on the next draw.
    EXPECT_FLOAT_EQ(M::timeSinceGlider, 0.0f);
    EXPECT_FALSE(GameData::CanUpdateGlider);
}

TEST_F(HXSegmentManagerTest, TutorialWithoutSegmentsTurnsToTheCity) {
    FillEveryList();
    M::TutorialSegments.clear();
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    EXPECT_EQ(NextSegment(), "City");
    // The draw itself changes the sub-theme, so the draws after it go straight to the city list.
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
}

TEST_F(HXSegmentManagerTest, DueGliderStartAndTransitionWaitForTheTutorialsEnd) {
    FillEveryList();
    M::ResetData();
    M::AddSegments(0);
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    // Read after AddSegments(0) has rolled the interval; if the sort came later, it would roll a
    // new one and the timer might no longer be due.
    M::timeSinceGlider = M::TimeBetweenGlides + 1.0f;
    M::timeSinceTransition = M::TimeBetweenTransitions + 1.0f;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NextSegment(), "Tutorial");
    // The timers keep their due time for the city after it.
    GameData::CurrentSubTheme = enCellSubTheme::City;
    EXPECT_EQ(NextSegment(), "GliderStart");
    // The transition was due as well, but the glider start has just cleared its timer, so an
    // ordinary segment follows.
    EXPECT_EQ(NextSegment(), "City");
}

TEST_F(HXSegmentManagerTest, DrawsTheSegmentAtAUniformIndexOfTheSeededSource) {
    M::CitySegments = {Make("A"), Make("B"), Make("C"), Make("D")};
    M::AddSegments(0);  // sorting rolls the first glider interval from the same source
    engine::Random::initState(99);
    std::vector<int> expected;
    for (int i = 0; i < 12; ++i) expected.push_back(engine::Random::range(0, 4));
    // The same seed replays the numbers recorded above. This works only while each draw takes
    // exactly one number from the source; an extra roll would shift all the later ones.
    engine::Random::initState(99);
    // An index of 2 must give "C", the third segment in list order.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(NextSegment(), std::string(1, static_cast<char>('A' + expected[i]))) << i;
}

TEST_F(HXSegmentManagerTest, EmptyBucketsFallBackToBucketZero) {
    // The window ends at 0.45, so the segment sits in bucket 0 alone. A speed of 0.7 leads to a
    // higher bucket, which is empty, and the draw turns to bucket 0 rather than queue a straight.
    M::CitySegments = {Make("Slow", 1, 0.0f, 0.45f)};
    GameData::PlayerSpawnSpeed = 0.7f;
    EXPECT_EQ(NextSegment(), "Slow");
}

}  // namespace
