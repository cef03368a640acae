// The chain of cells: a new track, its window, the top-up trigger, releases and rebuilds.
#include <cmath>
#include <set>

#include "TrackFixture.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/profile/GameConstants.h"
#include "game/profile/DailyTaskManager.h"
#include "game/track/Coin.h"
#include "game/track/PowerUpObject.h"

namespace {

// Every live cell links to its neighbours in the list and to nothing released.
void ExpectChainSound(const std::vector<stCell::Ref>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        const stCell::Ref prev = cells[i]->Previous();
        const stCell::Ref next = cells[i]->Next();
        if (i > 0) {
            EXPECT_EQ(prev, cells[i - 1]) << "cell " << i;
        } else {
            EXPECT_TRUE(prev == nullptr) << "the rearmost cell still links to a released one";
        }
        if (i + 1 < cells.size()) {
            EXPECT_EQ(next, cells[i + 1]) << "cell " << i;
            EXPECT_NEAR(cells[i + 1]->cellPosition.z - cells[i]->cellPosition.z, GameConstants::CellSpacing, 1e-3f);
        } else {
            EXPECT_TRUE(next == nullptr);
        }
    }
}

}  // namespace

class TrackBuildingTest : public TrackFixture {};

TEST_F(TrackBuildingTest, NewTrackIsStartCellEmptyStraightAndWholeSegments) {
    WritePlainLevel();
    BuildScene();
    // Start cell, the empty straight, then whole three-tile segments until 7 tiles were queued.
    ASSERT_EQ(cells().size(), 1u + 1u + 6u);
    EXPECT_EQ(cells()[0]->cellType, enCellType::StartTile);
    EXPECT_EQ(cells()[0]->tileDefinition, nullptr);
    EXPECT_EQ(cells()[1]->tileDefinition, KTTile::StraightEmpty);
    for (size_t i = 0; i < cells().size(); ++i) {
        EXPECT_FLOAT_EQ(cells()[i]->cellPosition.z, static_cast<float>(i) * GameConstants::CellSpacing) << i;
        EXPECT_EQ(cells()[i]->cellPosition.x, 0.0f);
        EXPECT_EQ(cells()[i]->cellPosition.y, 0.0f);
        EXPECT_EQ(cells()[i]->hasInitialized, i < 6) << "window is the first six cells, cell " << i;
        EXPECT_EQ(cells()[i]->hasInitializedObstacles, i > 0) << "obstacles for every cell made by the build, " << i;
    }
    EXPECT_TRUE(GameData::TileSpawnList.empty());
    ExpectChainSound(cells());
    // Coins only inside the window: the empty straight has none, each street tile three.
    EXPECT_TRUE(cells()[1]->coins.empty());
    EXPECT_EQ(cells()[2]->coins.size(), 3u);
    EXPECT_TRUE(cells()[6]->coins.empty());
    EXPECT_EQ(coins->Coins.size(), 4u * 3u);
}

TEST_F(TrackBuildingTest, TutorialTrackHasNoEmptyStraight) {
    WritePlainLevel();
    PlayerData::SetCompletedTutorial(false);
    BuildScene();
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
    ASSERT_GE(cells().size(), 2u);
    EXPECT_NE(cells()[1]->tileDefinition, KTTile::StraightEmpty);
    EXPECT_EQ(cells()[1]->tileDefinition->Name, "TT");
    EXPECT_EQ(cells().size(), 1u + 7u);  // seven one-tile tutorial segments
}

// Where the rider stands decides whether a playing frame releases and builds.
TEST_F(TrackBuildingTest, TopUpTriggerTable) {
    struct Case {
        int riderIndex;
        float timer;
        bool releases;
    } cases[] = {{0, 0.2f, false}, {0, 0.99f, false}, {1, 0.5f, false}, {1, 0.5001f, true}, {3, 0.75f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.riderIndex << " timer " << c.timer);
        TearDown();
        SetUp();
        WritePlainLevel();
        BuildScene();
        velmor->m_GamePlayer = nullptr;  // the test places the rider itself
        GameData::GameState = GameState::Playing;
        const std::vector<stCell::Ref> before = cells();
        GameData::PlayerCurrentCell = before[static_cast<size_t>(c.riderIndex)];
        GameData::PlayerTimer = c.timer;
        frames(1);
        if (!c.releases) {
            EXPECT_EQ(cells(), before);
            continue;
        }
        EXPECT_EQ(IndexOf(GameData::PlayerCurrentCell), 0);
        for (int i = 0; i < c.riderIndex; ++i) {
            EXPECT_EQ(IndexOf(before[static_cast<size_t>(i)]), -1);
            EXPECT_FALSE(before[static_cast<size_t>(i)]->hasInitialized);
            EXPECT_EQ(before[static_cast<size_t>(i)]->cellModel, nullptr);
            EXPECT_TRUE(before[static_cast<size_t>(i)]->Next() == nullptr) << "released cell still linked";
        }
        const size_t window = std::min<size_t>(6, cells().size());
        for (size_t i = 0; i < window; ++i) EXPECT_TRUE(cells()[i]->hasInitialized) << i;
        ExpectChainSound(cells());
    }
}

TEST_F(TrackBuildingTest, QueueRefillsOnlyWhileTheChainIsShort) {
    WritePlainLevel();
    BuildScene();
    velmor->m_GamePlayer = nullptr;
    GameData::GameState = GameState::Playing;
    ASSERT_EQ(cells().size(), 8u);
    GameData::PlayerCurrentCell = cells()[0];
    frames(1);
    EXPECT_TRUE(GameData::TileSpawnList.empty()) << "a chain of 8 must not refill the queue";

    // Release two cells: the chain of 6 refills the queue in the next frame, builds at the trigger.
    GameData::PlayerCurrentCell = cells()[2];
    GameData::PlayerTimer = 0.6f;
    frames(1);
    ASSERT_EQ(cells().size(), 6u);
    GameData::PlayerTimer = 0.1f;
    frames(1);
    EXPECT_EQ(GameData::TileSpawnList.size(), 9u);  // three whole segments reach 7 tiles
    EXPECT_EQ(cells().size(), 6u);
    GameData::PlayerCurrentCell = cells()[1];
    GameData::PlayerTimer = 0.6f;
    frames(1);
    EXPECT_EQ(cells().size(), 5u + 9u);
    EXPECT_TRUE(GameData::TileSpawnList.empty());
    ExpectChainSound(cells());
}

TEST_F(TrackBuildingTest, ReleaseCountsOnlyCoinsLeftBehind) {
    WritePlainLevel();
    BuildScene();
    const stCell::Ref street = cells()[2];
    ASSERT_EQ(street->coins.size(), 3u);
    Coin* taken = street->coins.back();
    street->coins.pop_back();
    coins->DestroyCoin(taken);
    GameData::CoinsMissed = 0;
    const size_t outBefore = coins->Coins.size();
    street->Release();
    EXPECT_EQ(GameData::CoinsMissed, 2);
    EXPECT_EQ(coins->Coins.size(), outBefore - 2);
    EXPECT_TRUE(street->coins.empty());
}

TEST_F(TrackBuildingTest, HillDownDropsTheRoadUnlessTheDeathRocketFlies) {
    WriteLevel(R"({"Name":"H","Type":"Hill_Down"},{"Name":"S","Type":"Run"})",
               Segment("Hills", "City", R"("H","H","S","S","S","S","S")"));
    BuildScene();
    // start, empty straight, H, H, S ...: the cell after each hill lies 10 lower.
    ASSERT_GE(cells().size(), 6u);
    EXPECT_FLOAT_EQ(cells()[2]->cellPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(cells()[3]->cellPosition.y, -10.0f);
    EXPECT_FLOAT_EQ(cells()[4]->cellPosition.y, -20.0f);
    EXPECT_FLOAT_EQ(cells()[5]->cellPosition.y, -20.0f);
    EXPECT_FLOAT_EQ(GameData::tileOffsetY, 0.0f) << "start-up puts the offset back to 0 after the first build";

    // With the rocket flying, the rebuild queues only empty straights and never drops.
    GameData::GameState = GameState::Playing;
    rider->CreatePlayer();
    rider->state = PlayerState::DeathRocket;
    GameData::PlayerCurrentCell = cells()[2];
    velmor->DestroyAndCreate();
    ASSERT_GE(cells().size(), 2u);
    EXPECT_EQ(cells()[0], GameData::PlayerCurrentCell);
    for (size_t i = 1; i < cells().size(); ++i) {
        EXPECT_EQ(cells()[i]->tileDefinition, KTTile::StraightEmpty);
        EXPECT_FLOAT_EQ(cells()[i]->cellPosition.y, 0.0f);
    }
}

TEST_F(TrackBuildingTest, DestroyAndCreateKeepsOnlyTheRidersCell) {
    WritePlainLevel();
    BuildScene();
    const std::vector<stCell::Ref> before = cells();
    const stCell::Ref riderCell = before[3];
    GameData::PlayerCurrentCell = riderCell;
    velmor->DestroyAndCreate();
    EXPECT_EQ(cells()[0], riderCell);
    for (const auto& old : before) {
        if (old != riderCell) {
            EXPECT_EQ(IndexOf(old), -1);
        }
    }
    ASSERT_GE(cells().size(), 2u);
    EXPECT_EQ(cells()[1]->tileDefinition, KTTile::StraightEmpty);
    EXPECT_EQ(cells()[2]->tileDefinition->Name, "S");
    EXPECT_NEAR(cells()[1]->cellPosition.z, riderCell->cellPosition.z + GameConstants::CellSpacing, 1e-3f);
    EXPECT_TRUE(riderCell->hasInitialized) << "the rider's cell keeps its model";
    ExpectChainSound(cells());
}

TEST_F(TrackBuildingTest, ResurrectionTrackStartsAtTheOriginWithTheRiderInIt) {
    WritePlainLevel();
    BuildScene();
    const std::vector<stCell::Ref> before = cells();
    GameData::PlayerCurrentCell = before[4];
    velmor->CreateResurrectionCells();
    EXPECT_EQ(GameData::PlayerCurrentCell, cells()[0]);
    EXPECT_EQ(cells()[0]->cellType, enCellType::Run);
    EXPECT_EQ(cells()[0]->tileDefinition, nullptr);
    EXPECT_EQ(cells()[0]->cellPosition, glm::vec3(0.0f));
    EXPECT_TRUE(cells()[0]->coins.empty());
    EXPECT_EQ(cells()[1]->tileDefinition, KTTile::StraightEmpty);
    for (const auto& old : before) EXPECT_EQ(IndexOf(old), -1);
    ExpectChainSound(cells());
}

// A Tunnel_Start re-plans the track while the window is being built: the outer build goes
// on over the changed list without touching a dropped cell.
TEST_F(TrackBuildingTest, ReplanningInsideTheWindow) {
    WriteLevel(R"({"Name":"S","Type":"Run","CoinLocations":["0,0.5,0"]},{"Name":"T","Type":"Tunnel_Start"})",
               Segment("Tunnel", "Park", R"("S","T","S","S","S","S","S","S")") + "," +
                   Segment("Street", "City", R"("S","S","S")"));
    GameData::CurrentSubTheme = enCellSubTheme::Park;
    BuildScene();
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
    // start, straight, S, T, then the re-plan: City segments follow the tunnel start.
    ASSERT_GE(cells().size(), 7u);
    EXPECT_EQ(cells()[3]->cellType, enCellType::Tunnel_Start);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(cells()[i]->hasInitialized) << i;
    for (size_t i = 1; i < cells().size(); ++i) EXPECT_TRUE(cells()[i]->hasInitializedObstacles) << i;
    ExpectChainSound(cells());
    // Every coin handed out sits in a live cell: the dropped cells gave theirs back.
    size_t onTrack = 0;
    for (const auto& c : cells()) onTrack += c->coins.size();
    EXPECT_EQ(onTrack, coins->Coins.size());
}

TEST_F(TrackBuildingTest, UnderpassEndsSetCityAndReplanOnlyFromTheOtherSide) {
    struct Case {
        const char* type;
        enCellSubTheme before;
        bool replans;
    } cases[] = {{"Park_Underpass_End", enCellSubTheme::Park, false},
                 {"Park_Underpass_End", enCellSubTheme::City, true},
                 {"City_Underpass_End", enCellSubTheme::City, false},
                 {"City_Underpass_End", enCellSubTheme::Park, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " from " << static_cast<int>(c.before));
        TearDown();
        SetUp();
        // The underpass end comes in a segment of the sub-theme before it, locked once used;
        // a re-plan therefore draws something else (or plain straights), seven tiles of it.
        const bool fromPark = c.before == enCellSubTheme::Park;
        WriteLevel(std::string(R"({"Name":"S","Type":"Run"},{"Name":"U","Type":")") + c.type + "\"}",
                   Segment("A", fromPark ? "Park" : "City", R"("U","S","S","S","S","S","S")", 100) + "," +
                       Segment("C", fromPark ? "City" : "Park", R"("S","S","S","S","S","S","S")"));
        GameData::CurrentSubTheme = c.before;
        BuildScene();
        EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
        ASSERT_GE(cells().size(), 3u);
        EXPECT_EQ(std::string(c.type) == "Park_Underpass_End", cells()[2]->cellType == enCellType::Park_Underpass_End);
        // A re-plan drops the seven tiles queued after it and queues a fresh segment.
        size_t planned = cells().size() - 3;
        EXPECT_EQ(planned, c.replans ? 7u : 6u) << "cells after the underpass end";
    }
}

// Pause: the frame driver moves nothing on the track.
TEST_F(TrackBuildingTest, PauseMovesNothing) {
    WritePlainLevel();
    BuildScene();
    velmor->StartNewGame();
    frames(30);
    GameData::GameState = GameState::Pause;
    const float timer = GameData::PlayerTimer;
    const float spin = coins->rotation;
    const float sincePowerup = velmor->timeSincePowerupSpawned;
    const std::vector<stCell::Ref> before = cells();
    const stCell::Ref current = GameData::PlayerCurrentCell;
    const glm::quat coinTurn = before[2]->coins[0]->transform().rotation();
    frames(600);
    EXPECT_EQ(GameData::PlayerTimer, timer);
    EXPECT_EQ(coins->rotation, spin);
    EXPECT_EQ(velmor->timeSincePowerupSpawned, sincePowerup);
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(GameData::PlayerCurrentCell, current);
    EXPECT_EQ(before[2]->coins[0]->transform().rotation(), coinTurn);
    GameData::GameState = GameState::Playing;
    frames(1);
    EXPECT_GT(GameData::PlayerTimer, timer);
}

// The stand-in rider rides on through many cells; what it leaves behind is released and
// unreachable from the live chain.
TEST_F(TrackBuildingTest, RidingReleasesBehindAndKeepsTheChainBounded) {
    WritePlainLevel();
    BuildScene();
    velmor->StartNewGame();
    std::weak_ptr<stCell> firstCell = cells()[0];
    size_t longest = 0;
    for (int f = 0; f < 60 * 60; ++f) {
        frames(1);
        longest = std::max(longest, cells().size());
        ASSERT_GE(IndexOf(GameData::PlayerCurrentCell), 0) << "frame " << f;
    }
    EXPECT_GT(GameData::DistanceThisRun, 400);
    EXPECT_LE(longest, 16u);
    EXPECT_TRUE(firstCell.expired()) << "a released cell is still held somewhere";
    ExpectChainSound(cells());
}

TEST_F(TrackBuildingTest, RemoveObstaclesKeepsTheModelAndReleaseTakesTheLetterOffTheTrack) {
    WritePlainLevel();
    BuildScene();
    const stCell::Ref cell = cells()[2];
    ASSERT_NE(cell->cellModel, nullptr);
    // A letter of the daily word on the cell, as the daily task places it.
    auto* daily = engine::GameObject::create("DailyTaskManager")->addComponent<DailyTaskManager>();
    engine::GameObject* letterTemplate = engine::GameObject::create("Letter");
    letterTemplate->markAsAsset();
    KTManagedGameObject* letter = PoolingManager::Create(letterTemplate, cell->cellPosition);
    DailyTaskManager::LetterObject = letter;
    cell->powerUps.push_back(std::make_unique<PowerUpObject>(letter, PowerUpType::DailyTaskLetter));
    const size_t clouds = cell->clouds.size();
    KTManagedGameObject* model = cell->cellModel;

    cell->RemoveObstacles();
    EXPECT_EQ(DailyTaskManager::LetterObject, nullptr);
    EXPECT_FALSE(letter->activeInScene());
    EXPECT_TRUE(cell->powerUps.empty());
    EXPECT_TRUE(cell->coins.empty());
    EXPECT_EQ(cell->cellModel, model);
    EXPECT_TRUE(model->activeInScene());
    EXPECT_EQ(cell->clouds.size(), clouds);
    EXPECT_TRUE(cell->hasInitialized);

    cell->Release();
    EXPECT_FALSE(model->activeInScene());
    EXPECT_TRUE(cell->clouds.empty());
    (void)daily;
}
