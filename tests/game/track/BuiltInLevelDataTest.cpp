// Checks the shipped level data for everything that can be told from the data alone: it
// loads, every list the scheduler draws from has something in it, the track's features all
// appear somewhere, the tutorial is whole, and no tile walls the rider in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "LevelDataFixture.h"

namespace {

using M = HXSegmentManager;

// How the rider gets past an obstacle kind: Block means only by being in another lane.
enum class Pass { Block, Jump, Slide, Ride };

// Kinds without a case fall to Block, the strictest answer for the lane check: a new obstacle that
// can be jumped needs its case here, or tiles using it in all three lanes are reported as closed.
Pass HowToPass(HXObstacleType type) {
    switch (type) {
        case HXObstacleType::FENCE_JUMP:
        case HXObstacleType::TRAFFIC_CALM_MID:
        case HXObstacleType::TRAFFIC_CALM_SIDE:
        case HXObstacleType::TRAFFIC_CALM_SIDE_MIRROR:
        case HXObstacleType::PIPE_CHOCK:
            return Pass::Jump;
        case HXObstacleType::FENCE_DUCK:
        case HXObstacleType::ARROW_DUCK:
        case HXObstacleType::PIPE:
        case HXObstacleType::PIPE_LONG:
            return Pass::Slide;
        case HXObstacleType::RAMP:
        case HXObstacleType::SPRING_PLATFORM:
        case HXObstacleType::GRIND_SECTION:
        case HXObstacleType::GRIND_SECTION_HIGH:
        case HXObstacleType::GRIND_SECTION_UP:
        case HXObstacleType::GRIND_SECTION_DOWN:
        case HXObstacleType::GRIND_SECTION_LEFT_RIGHT:
        case HXObstacleType::GRIND_SECTION_RIGHT_LEFT:
        case HXObstacleType::GRIND_SECTION_LEFT_RIGHT_HIGH:
        case HXObstacleType::GRIND_SECTION_RIGHT_LEFT_HIGH:
        case HXObstacleType::GRIND_SECTION_LEFT_RIGHT_KERB:
        case HXObstacleType::GRIND_SECTION_RIGHT_LEFT_KERB:
        case HXObstacleType::GRIND_SECTION_DOWN_KERB:
        case HXObstacleType::GRIND_SECTION_HIGH_KERB:
        case HXObstacleType::GRIND_SECTION_KERB:
        case HXObstacleType::GRIND_SECTION_UP_KERB:
            return Pass::Ride;
        default:
            return Pass::Block;
    }
}

// Gives 0 for left, 1 for middle and 2 for right, which also index the blocked array further down.
// The borders belong to the middle: -0.75 and 0.75 both give 1, while -1.2 gives 0 and 1.2 gives
// 2.
int Lane(float x) { return x < -0.75f ? 0 : (x > 0.75f ? 2 : 1); }

// Searching backwards from position 0 can only match at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }
// The length test has to come first: for a shorter string the subtraction would wrap round to a
// huge position and compare would throw.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Loads the shipped data again for each test and offers the segments as one flat list. A failed
// assertion in SetUp keeps the test body from running, so the tests use the loaded lists without
// checking them again.
class BuiltInLevelDataTest : public LevelDataFixture {
protected:
    void SetUp() override {
        LevelDataFixture::SetUp();
        // Tiles load before segments because the Definitions of a segment hold the same tile
        // objects as the tile list; the check that every tile is used compares their addresses.
        // AddSegments comes last, since it sorts the loaded segments into buckets.
        engine::Status t = KTTileLoader::Load("ServerData_tiles");
        ASSERT_TRUE(t.ok()) << t.error();
        engine::Status s = KTSegmentLoader::Load("ServerData_segments");
        ASSERT_TRUE(s.ok()) << s.error();
        M::AddSegments(0);  // builds the buckets
    }
    // Every segment of every list once, with the list it came from.
    std::vector<std::pair<std::string, M::HXSegment::Ref>> AllSegments() const {
        // The names are more than labels for messages: the segment rules below compare them with
        // Glider, Boost, GliderStart and Tutorial, so renaming one here would switch its rule off
        // without a failure. A segment held by two lists is returned twice, once under each name.
        const std::pair<const char*, const M::SegmentList*> lists[] = {
            {"City", &M::CitySegments},          {"Park", &M::ParkSegments},
            {"Boost", &M::BoostSegments},        {"Glider", &M::GliderSegments},
            {"Glider2", &M::GliderSegments2},    {"FromPark", &M::FromParkTransitionSegments},
            {"FromCity", &M::FromCityTransitionSegments}, {"GliderStart", &M::MegaRampSegments},
            {"Tutorial", &M::TutorialSegments}};
        std::vector<std::pair<std::string, M::HXSegment::Ref>> out;
        for (const auto& [name, list] : lists) {
            for (const auto& segment : *list) out.emplace_back(name, segment);
        }
        return out;
    }
};

TEST_F(BuiltInLevelDataTest, IsBigEnoughAndEveryDrawnListHasSomethingInEveryBucket) {
    EXPECT_GE(KTTileLoader::tileList()->size(), 60u);
    // A set, because a segment that sits in both transition lists would otherwise be counted twice
    // towards the 30.
    std::set<std::string> names;
    for (const auto& [list, segment] : AllSegments()) names.insert(segment->Name);
    EXPECT_GE(names.size(), 30u);

    // The sorted lists are checked bucket by bucket, since a list can have segments and still
    // leave one bucket with nothing to draw.
    const std::pair<const char*, const M::BucketedList*> drawn[] = {
        {"City", &M::SortedCitySegments},         {"Tutorial", &M::SortedTutorialSegments},
        {"GliderStart", &M::SortedMegaRampSegments}, {"Glider", &M::SortedGliderSegments},
        {"Glider2", &M::SortedGliderSegments2},   {"Boost", &M::SortedBoostSegments},
        {"FromCity", &M::SortedFromCityTransitionSegments}, {"FromPark", &M::SortedFromParkTransitionSegments}};
    for (const auto& [name, sorted] : drawn) {
        for (int k = 0; k < M::kBucketCount; ++k)
            EXPECT_FALSE((*sorted)[static_cast<size_t>(k)].empty()) << name << " bucket " << k;
    }
    // A segment in both transition lists: the glider start and the transition rules need it.
    bool generic = false;
    // Compares the references and not the names, so two separate segments that happen to share a
    // name do not count as one in both lists.
    for (const auto& a : M::FromCityTransitionSegments) {
        for (const auto& b : M::FromParkTransitionSegments) generic = generic || a == b;
    }
    EXPECT_TRUE(generic) << "no TransitionGeneric segment";
}

// First gathers what occurs anywhere in the tiles, then holds it against the name tables of the
// enums. A kind added to one of those tables therefore fails here until some tile uses it, apart
// from the cell types skipped below.
TEST_F(BuiltInLevelDataTest, CoversEveryFeatureOfTheTrack) {
    std::set<enCellType> cellTypes;
    std::set<HXObstacleType> obstacles;
    std::set<PowerUpType> pickups;
    std::set<CoinCurveJumpType> arcs;
    std::set<WrapMode> movers;
    bool coinLine = false;
    bool obstacleCoins = false;
    for (const auto& [name, tile] : *KTTileLoader::tileList()) {
        cellTypes.insert(tile->Type);
        coinLine = coinLine || tile->CoinLocations.size() >= 5;
        for (const auto& arc : tile->CoinCurves) arcs.insert(arc.JumpType);
        for (const auto& slot : tile->Powerups) pickups.insert(slot.Type);
        for (const auto& o : tile->Obstacles) {
            obstacles.insert(o.Type);
            obstacleCoins = obstacleCoins || !o.CoinLocations.empty();
            // An obstacle travels only if some node differs from the first. Two nodes at the same
            // point stand still, and an empty list gives false without touching element 0, as the
            // lambda is then not called. Without a positive activation distance and speed its wrap
            // mode is not counted either.
            const bool travels = std::any_of(o.PositionNodes.begin(), o.PositionNodes.end(),
                                             [&](const glm::vec3& p) { return p != o.PositionNodes[0]; });
            if (travels && o.MovementActivationDistance > 0 && o.MovementSpeed > 0) movers.insert(o.NodeWrapMode);
        }
    }
    // Every type the track builds a model for (the start cell is made without a tile).
    for (const auto& entry : kEnCellTypeNames) {
        const enCellType t = entry.value;
        // These four are merely not demanded; a tile of such a type would not fail the test.
        if (t == enCellType::StartTile || t == enCellType::Half_Pipe || t == enCellType::Half_Pipe_End ||
            t == enCellType::AreaTransition)
            continue;
        EXPECT_TRUE(cellTypes.count(t)) << "no tile of type " << entry.name;
    }
    for (const auto& entry : kHXObstacleTypeNames) EXPECT_TRUE(obstacles.count(entry.value)) << "no " << entry.name;
    for (const auto& entry : kPowerUpTypeNames) EXPECT_TRUE(pickups.count(entry.value)) << "no " << entry.name << " slot";
    for (const auto& entry : kCoinCurveJumpTypeNames) EXPECT_TRUE(arcs.count(entry.value)) << "no " << entry.name << " arc";
    for (WrapMode mode : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong})
        EXPECT_TRUE(movers.count(mode)) << "no moving obstacle with wrap mode " << static_cast<int>(mode);
    EXPECT_TRUE(coinLine);
    EXPECT_TRUE(obstacleCoins);
}

// Looks at each tile by itself, whatever segment it is in. The limits apply to the stored points
// of obstacles and coins, not to the size of the models placed there.
TEST_F(BuiltInLevelDataTest, EveryTileLeavesAWayThroughAndStaysOnItsCell) {
    for (const auto& [name, tile] : *KTTileLoader::tileList()) {
        // Lanes are marked for the tile as a whole, regardless of z: three blockers standing one
        // behind another in different lanes fail as well, even if a rider could weave between
        // them.
        bool blocked[3] = {false, false, false};
        for (const auto& o : tile->Obstacles) {
            for (const glm::vec3& p : o.PositionNodes) {
                EXPECT_LE(std::fabs(p.x), 1.5f) << name;
                EXPECT_LE(std::fabs(p.z), 19.995f) << name;
            }
            if (HowToPass(o.Type) != Pass::Block) continue;
            // A moving blocker closes every lane between its outermost nodes: a path from x = -1.2
            // to 1.2 marks lanes 0, 1 and 2 and fails the tile, while one standing at 0 marks only
            // lane 1. Reading the first node needs an obstacle with at least one.
            float lo = o.PositionNodes[0].x, hi = lo;
            for (const glm::vec3& p : o.PositionNodes) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
            }
            for (int lane = Lane(lo); lane <= Lane(hi); ++lane) blocked[lane] = true;
        }
        EXPECT_FALSE(blocked[0] && blocked[1] && blocked[2]) << name << " blocks all three lanes";
        for (const glm::vec3& c : tile->CoinLocations) {
            EXPECT_LE(std::fabs(c.x), 1.5f) << name;
            EXPECT_LE(std::fabs(c.z), 19.995f) << name;
        }
    }
}

TEST_F(BuiltInLevelDataTest, SegmentsRespectWhatTheirTilesDoToTheRun) {
    for (const auto& [list, segment] : AllSegments()) {
        const auto& tiles = segment->Definitions;
        // Has to stop the test, not just report, because tiles.back() is read below and is
        // undefined for an empty list.
        ASSERT_FALSE(tiles.empty()) << segment->Name;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const enCellType t = tiles[i]->Type;
            // These re-plan the track after them, which would cut the rest of the segment.
            const bool replans = t == enCellType::Mega_Ramp || t == enCellType::Tunnel_Start || t == enCellType::Park_Gate ||
                                 t == enCellType::Park_Underpass_End || t == enCellType::TutorialEnd;
            if (replans) {
                EXPECT_EQ(i + 1, tiles.size()) << segment->Name << ": " << tiles[i]->Name << " must end it";
            }
            // The rider can't steer on hills and ramp runs, and lands or flies over glider and
            // boost stretches: nothing may stand there.
            const bool noSteering = t == enCellType::Hill_Down || t == enCellType::Mega_Ramp_Start || t == enCellType::Mega_Ramp;
            if (noSteering || list == "Glider" || list == "Boost") {
                EXPECT_TRUE(tiles[i]->Obstacles.empty()) << segment->Name << ": " << tiles[i]->Name;
            }
        }
        // Together with the rule above, that a Mega_Ramp must be the last tile, this means a
        // glider start has exactly one, at its end.
        if (list == "GliderStart") {
            EXPECT_EQ(tiles.back()->Type, enCellType::Mega_Ramp) << segment->Name;
        }
        // The prefix is short on purpose of matching: it catches names starting with Tutorial as
        // well as those starting with Tut alone.
        if (list != "Tutorial") {
            for (const auto& tile : tiles) EXPECT_FALSE(StartsWith(tile->Name, "Tut")) << segment->Name << ": " << tile->Name;
        }
    }
}

TEST_F(BuiltInLevelDataTest, TheTutorialIsOneWholeSegment) {
    // Also guards the access to element 0 on the next line.
    ASSERT_EQ(M::TutorialSegments.size(), 1u);
    const auto& tiles = M::TutorialSegments[0]->Definitions;
    ASSERT_GE(tiles.size(), 6u);
    std::set<std::string> steps;
    for (const auto& tile : tiles) {
        // Outside "Tut" tiles the rider may do nothing while the tutorial runs.
        EXPECT_TRUE(StartsWith(tile->Name, "Tut")) << tile->Name;
        // Models bound to the city sub-theme are not shown in the tutorial.
        EXPECT_TRUE(tile->Type == enCellType::Run || tile->Type == enCellType::TutorialEnd) << tile->Name;
        // Steps are recognised by the end of the tile name, so a repeat such as Swipe Left 2 adds
        // nothing to the set. The plain Swipe Left must exist too for the count to reach six.
        for (const char* step : {"Swipe Left", "Swipe Right", "Jumping", "Sliding", "DoubleTap", "FreeMove"}) {
            if (EndsWith(tile->Name, step)) steps.insert(step);
        }
        // A slow-motion step that no gesture ends would stop the rider for good.
        if (StartsWith(tile->Name, "Tutorial Slow")) {
            EXPECT_FALSE(EndsWith(tile->Name, "FreeMove")) << tile->Name;
        }
    }
    EXPECT_EQ(steps.size(), 6u);
    EXPECT_EQ(tiles.back()->Type, enCellType::TutorialEnd);
    // With the check before it, this leaves one TutorialEnd, in last place: an earlier one would
    // end the lesson with tiles still to come.
    for (size_t i = 0; i + 1 < tiles.size(); ++i) EXPECT_NE(tiles[i]->Type, enCellType::TutorialEnd);
}

// Rides the tutorial lane by lane: the rider starts in the middle and may only do what the
// tile's name teaches, so each lesson must leave exactly that way through.
TEST_F(BuiltInLevelDataTest, TheTutorialCanBeRiddenWithTheTaughtGesturesOnly) {
    ASSERT_EQ(M::TutorialSegments.size(), 1u);
    // The lane is carried from tile to tile, so the order of the tiles matters: one swipe lesson
    // moved or removed shifts the lane in which all later obstacles are judged.
    int lane = 1;
    for (const auto& tile : M::TutorialSegments[0]->Definitions) {
        const std::string& name = tile->Name;
        if (EndsWith(name, "FreeMove") || tile->Type == enCellType::TutorialEnd) continue;  // every gesture allowed
        // The swipe is applied before the obstacles are looked at, so a tile is judged from the
        // lane the rider ends in: from 1, Swipe Left leads to 0 and a following Swipe Right back
        // to 1. A second swipe to the left from 0 would give -1 and stop the test.
        if (EndsWith(name, "Swipe Left") || EndsWith(name, "Swipe Left 2")) --lane;
        if (EndsWith(name, "Swipe Right")) ++lane;
        ASSERT_GE(lane, 0) << name;
        ASSERT_LE(lane, 2) << name;
        const Pass allowed = EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")   ? Pass::Jump
                             : EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2") ? Pass::Slide
                                                                                        : Pass::Block;
        for (const auto& o : tile->Obstacles) {
            bool inLane = false;
            for (const glm::vec3& p : o.PositionNodes) inLane = inLane || Lane(p.x) == lane;
            if (!inLane) continue;
            // In a Jumping lesson a FENCE_JUMP in the rider's lane passes and a FENCE_DUCK fails,
            // because sliding is not taught there. Obstacles outside the rider's lane were skipped
            // above.
            EXPECT_EQ(HowToPass(o.Type), allowed) << name << ": the rider in lane " << lane << " meets a "
                                                  << kHXObstacleTypeNames[static_cast<size_t>(o.Type)].name;
        }
    }
}

TEST_F(BuiltInLevelDataTest, EveryTileIsUsed) {
    // Holds addresses, so a tile counts as used only if a segment refers to that very object, not
    // to another one with the same name.
    std::set<const KTTile*> used;
    for (const auto& [list, segment] : AllSegments()) {
        for (const auto& tile : segment->Definitions) used.insert(tile.get());
    }
    for (const auto& segment : M::ParkSegments) {
        for (const auto& tile : segment->Definitions) used.insert(tile.get());
    }
    for (const auto& [name, tile] : *KTTileLoader::tileList()) EXPECT_TRUE(used.count(tile.get())) << name << " is in no segment";
}

}  // namespace
