// A long headless ride on the game's own level data with the stand-in rider: 20,000 m of
// track built and released, the chain bounded, the cells evenly spaced, and nothing added to
// the pools after the scene's start-up.
#include "TrackFixture.h"
#include "game/profile/GameConstants.h"

namespace {

size_t PooledCopies() {
    size_t n = 0;
    // Every template the track takes from the object pool has a pool keyed by it.
    for (const auto& asset : TrixelEnvironmentManager::Instance().AssetData) {
        if (const auto* pool = PoolingManager::Manager->PoolFor(asset->ObjectData())) n += pool->Objects.size();
    }
    for (engine::GameObject* cloud : Clouds::m_Instance->CloudObjects) {
        if (const auto* pool = PoolingManager::Manager->PoolFor(cloud)) n += pool->Objects.size();
    }
    return n;
}

}  // namespace

class TrackSoakTest : public TrackFixture {};

TEST_F(TrackSoakTest, TwentyThousandMetres) {
    UseBuiltInLevelData();
    BuildScene();
    velmor->StartNewGame();
    // Track building never changes the shared tile definitions (a retried tutorial needs
    // its tiles as they were loaded).
    std::vector<std::pair<KTTile::Ref, std::string>> names;
    for (const auto& [name, tile] : *KTTileLoader::tileList()) names.emplace_back(tile, tile->Name);
    constexpr int kGoalMetres = 20000;
    size_t longest = 0;
    const size_t copiesAfterWarmUp = PooledCopies();
    const size_t coinsAfterWarmUp = coins->CoinsMade();
    int cellsEntered = 0;
    stCell* lastCell = nullptr;
    long frame = 0;
    for (; GameData::DistanceThisRun < kGoalMetres && frame < 200000; ++frame) {
        frames(1);
        longest = std::max(longest, cells().size());
        if (GameData::PlayerCurrentCell.get() != lastCell) {
            lastCell = GameData::PlayerCurrentCell.get();
            ++cellsEntered;
            ASSERT_GE(IndexOf(GameData::PlayerCurrentCell), 0) << "the rider rode into a cell not on the track";
            for (size_t i = 1; i < cells().size(); ++i) {
                const glm::vec3 d = cells()[i]->cellPosition - cells()[i - 1]->cellPosition;
                ASSERT_NEAR(d.z, GameConstants::CellSpacing, 1e-2f) << "frame " << frame;
                ASSERT_EQ(d.x, 0.0f);
                ASSERT_TRUE(d.y == 0.0f || d.y == GameConstants::Hill_Down_Offset);
                ASSERT_EQ(cells()[i]->Previous(), cells()[i - 1]);
            }
        }
    }
    ASSERT_GE(GameData::DistanceThisRun, kGoalMetres) << "stopped after " << frame << " frames";
    EXPECT_GE(cellsEntered, kGoalMetres / GameConstants::DistancePerTile);
    EXPECT_LE(longest, 40u) << "the chain grew without bound";
    EXPECT_EQ(PooledCopies(), copiesAfterWarmUp) << "street models or clouds were made after the warm-up";
    EXPECT_EQ(coins->CoinsMade(), coinsAfterWarmUp) << "coins were made after the warm-up";
    for (const auto& [tile, name] : names) EXPECT_EQ(tile->Name, name);
    std::cout << "[ soak     ] " << frame << " frames, longest chain " << longest << " cells, " << PooledCopies()
              << " pooled models and clouds, " << coins->CoinsMade() << " coins\n";
}
