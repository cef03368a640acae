// The level editor drawn for real (Xvfb in CI) with an obstacle selected: its model on the
// tile, the see-through copy at its end node joined by the path line, its bounds box, its
// inspector, and the segment and tile explorers open. Kept as runner_editor_obstacle.png
// under the temp folder for a look by eye.
#include "engine/render/Camera.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGObstacleInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/editor/SegmentExplorerWindow.h"
#include "game/editor/TileExplorerWindow.h"
#include "tests/render/EditorShotFixture.h"

namespace {

class EditorViewsShot : public EditorShotFixture {
protected:
    void SetUp() override {
        EditorShotFixture::SetUp();
        SGCoinSettings::Reset();
    }
    void TearDown() override {
        EditorShotFixture::TearDown();
        SGCoinSettings::Reset();
    }
};

}  // namespace

TEST_F(EditorViewsShot, AnObstacleWithItsPathInspectorAndTheExplorers) {
    UseLevelFolder("editor-views-shot-");
    ASSERT_NO_FATAL_FAILURE(OpenEditor());

    editor->CreateNewSegmentInWorkspace("City Street");
    editor->CreateNewTileInWorkspace("Bus Stop");
    Frames(2);
    SGTileInstance* tile = editor->workspaceTileViews.back().get();
    tile->data->SetType(enCellType::Run);
    auto obstacle = tile->data->CreateNewObstacle();
    obstacle->SetObsType(HXObstacleType::TAXI);
    obstacle->SetStartPosition({-1.5f, 0, -6});
    obstacle->SetEndPosition({1.5f, 0, 8});
    obstacle->CreateNewCoinSet();
    auto* view = static_cast<SGObstacleInstance*>(tile->editorObstacles.back().view.get());
    editor->SetSelectedHeirarchyObject(view);
    Segwright::BaseWindow::GetWindow<Segwright::SegmentExplorerWindow>()->Open();
    auto* tiles = Segwright::BaseWindow::GetWindow<Segwright::TileExplorerWindow>();
    tiles->Open();
    tiles->windowRect.min.x += 280;
    tiles->Open();
    Frames(40);
    ASSERT_NE(view->ObstacleEndMesh(), nullptr);

    engine::Image shot;
    ASSERT_NO_FATAL_FAILURE(Shoot("runner_editor_obstacle.png", &shot));
    // The path and the twelve box edges over the tile's grid.
    EXPECT_GE(engine::DebugLinePass::get().lineCount(), 13u);
    // The path's light yellow where the line's middle falls.
    const glm::vec3 mid = editor->mainCamera->worldToScreenPoint(
        tile->Model()->transform().transformPoint({0, 0.01f, 1}));
    bool yellow = false;
    for (int dx = -3; dx <= 3 && !yellow; ++dx)
        for (int dy = -3; dy <= 3 && !yellow; ++dy) {
            const auto p = shot.at(int(mid.x) + dx, int(800 - mid.y) + dy);
            yellow = p.r > 200 && p.g > 200 && p.b < 170;
        }
    EXPECT_TRUE(yellow) << "no path line between the obstacle's nodes";
}
