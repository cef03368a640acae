// The coin-set and coin-curve views in the editor scene the runner builds, on a tile and on
// an obstacle: one shipped coin mesh per laid-out coin, the keys while selected, and the
// obstacle's own coin sets riding on its mesh.
#include <gtest/gtest.h>

#include <limits>

#include "EditorTileFixture.h"
#include "engine/core/GameObject.h"
#include "game/editor/SGCoinCurveInstance.h"
#include "game/editor/SGCoinSetInstance.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGObstacleInstance.h"
#include "game/editor/SGTileInstance.h"

namespace {

using engine::KeyCode;

// Drives coin-set and coin-curve views through the tile's data and through scripted keys, then
// checks the meshes, positions and copies that result. Creating an element on the data makes its
// view appear in the tile's or obstacle's list, and the tests pick it up there. Key tests select
// the view first, since the keys act on the selection. The coin settings are static, so the
// fixture resets them before the scene is built and again after it is torn down, which keeps one
// test's values out of the next.
class SGCoinViewsTest : public EditorTileFixture {
protected:
    void SetUp() override {
        SGCoinSettings::Reset();
        EditorTileFixture::SetUp();
    }
    void TearDown() override {
        EditorTileFixture::TearDown();
        SGCoinSettings::Reset();
    }
    SGCoinSetInstance* NewCoinSet() {
        // Only the data is asked for a new set; the tile responds by adding the view, which is why
        // it can be read from the back of the list straight away.
        tile->data->CreateNewCoinSet();
        auto* view = static_cast<SGCoinSetInstance*>(tile->editorCoinSets.back().view.get());
        Select(view);
        return view;
    }
};

TEST_F(SGCoinViewsTest, ACoinSetShowsOneMeshPerCoinAndFollowsTheCountAndTheGlobalSettings) {
    SGCoinSetInstance* set = NewCoinSet();
    ASSERT_EQ(set->CoinMeshCount(), size_t(SGCoinSettings::kStartNumberPerSpawn));
    const int polys = set->_PolyCount;
    EXPECT_GT(polys, 0);
    set->Data->SetCoinNumOffset(2);
    EXPECT_EQ(set->CoinMeshCount(), size_t(SGCoinSettings::kStartNumberPerSpawn + 2));
    EXPECT_EQ(set->_PolyCount, polys);  // a fixed budget per row
    // The set's own offset of 2 stays on top of the new global count: 7 + 2 gives the 9 meshes
    // below.
    ASSERT_TRUE(SGCoinSettings::Apply(SGCoinSettings::kStartHeightCurve, SGCoinSettings::kStartLength, 7));
    EXPECT_EQ(set->CoinMeshCount(), 9u);
    for (size_t i = 0; i < set->CoinMeshCount(); ++i) {
        ASSERT_NE(set->CoinMesh(i), nullptr);
        // Compared exactly, without a tolerance: a mesh takes over the laid-out position
        // unchanged. Positions are local to the tile, which is why the tile must be the parent.
        EXPECT_EQ(set->CoinMesh(i)->transform().localPosition(), set->Data->CoinPositions()[i]);
        EXPECT_EQ(set->CoinMesh(i)->transform().parent(), tile->GetCurrentTransform());
    }
    EXPECT_EQ(set->_GetHeirarchyName(), "Coin Set (0.0, 0.5, 0.0)");
}

TEST_F(SGCoinViewsTest, WAndDMoveASetAndControlDDuplicatesItInsteadOfMovingRight) {
    SGCoinSetInstance* set = NewCoinSet();
    script.keyDown(KeyCode::W, 0);
    script.keyDown(KeyCode::D, 0);
    script.keyUp(KeyCode::W, 60);
    script.keyUp(KeyCode::D, 60);
    // One frame more than the 60 for which both keys are held, so that the releases are played
    // too.
    frames(61);
    EXPECT_NEAR(set->Data->Position().z, 8.0f, 0.2f);
    EXPECT_NEAR(set->Data->Position().x, 4.0f, 0.1f);
    EXPECT_TRUE(tile->data->IsDirty());
    const glm::vec3 at = set->Data->Position();
    script.keyDown(KeyCode::LeftControl, 0);
    // Holds D for several frames on purpose: this must still give one duplicate, not one per
    // frame, and must not move the original.
    hold(KeyCode::D, 10);
    script.keyUp(KeyCode::LeftControl, 0);
    frames(1);
    ASSERT_EQ(tile->data->CoinSetData.size(), 2u);
    // The copy lies exactly on top of the original, so both positions match the one remembered
    // before.
    EXPECT_EQ(tile->data->CoinSetData[1]->Position(), at);
    EXPECT_EQ(set->Data->Position(), at);
}

TEST_F(SGCoinViewsTest, BracketsStepACurveOneLaneAtATime) {
    tile->data->CreateNewCoinCurve();
    auto* curve = static_cast<SGCoinCurveInstance*>(tile->editorCoinCurves.back().view.get());
    ASSERT_NE(curve, nullptr);
    EXPECT_GT(curve->CoinMeshCount(), 0u);
    curve->Data->SetPosition({-1.5f, 0.5f, 3});
    Select(curve);
    // Starting from -1.5, the steps lead to 0 and then 1.5; the third press stays at 1.5 because
    // that is the outermost lane.
    for (float x : {0.0f, 1.5f, 1.5f}) {
        tap(KeyCode::RightBracket);
        EXPECT_EQ(curve->Data->Position().x, x);
    }
    EXPECT_EQ(curve->CoinMeshCount(), curve->Data->CoinPositions().size());
}

TEST_F(SGCoinViewsTest, AnObstaclesCoinSetRidesOnItsMeshAcrossATypeChangeAndControlDCopiesIt) {
    auto obstacleData = tile->data->CreateNewObstacle();
    auto* obstacle = static_cast<SGObstacleInstance*>(tile->editorObstacles.back().view.get());
    obstacleData->CreateNewCoinSet();
    ASSERT_EQ(obstacle->EditorCoinSets.size(), 1u);
    SGCoinSetInstance* set = obstacle->EditorCoinSets[0].get();
    ASSERT_GT(set->CoinMeshCount(), 0u);
    EXPECT_EQ(set->CoinMesh(0)->transform().parent(), &obstacle->ObstacleMesh()->transform());
    // Changing the type may swap the obstacle's mesh, so the parent is fetched again below instead
    // of being compared with a stored pointer. The coin-set view itself has to survive the change,
    // as the same pointer is used throughout.
    obstacleData->SetObsType(HXObstacleType::TAXI);
    ASSERT_GT(set->CoinMeshCount(), 0u);
    ASSERT_NE(set->CoinMesh(0), nullptr);
    EXPECT_EQ(set->CoinMesh(0)->transform().parent(), &obstacle->ObstacleMesh()->transform());

    Select(set);
    script.keyDown(KeyCode::LeftControl, 0);
    tap(KeyCode::D);
    script.keyUp(KeyCode::LeftControl, 0);
    frames(1);
    EXPECT_EQ(obstacleData->CoinSetData.size(), 2u);
    EXPECT_EQ(obstacle->EditorCoinSets.size(), 2u);
    EXPECT_TRUE(tile->data->CoinSetData.empty());  // a copy on the obstacle, not the tile
}

TEST(SGUtilityCounts, TypedCountsTruncateTowardsZeroWithinInt) {
    // Converting a float outside the int range, or NaN, to int is undefined in C++, so these
    // inputs need limits of their own. Truncation goes towards zero: -2.5 becomes -2, where
    // rounding down would give -3.
    const struct {
        float typed;
        int stored;
    } cases[] = {{2.9f, 2}, {-2.5f, -2}, {0.4f, 0}, {1e20f, std::numeric_limits<int>::max()},
                 {-1e20f, std::numeric_limits<int>::min()}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(SGUtility::TruncatedCount(c.typed), c.stored) << c.typed;
}

}  // namespace
