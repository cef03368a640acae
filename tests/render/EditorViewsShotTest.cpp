// The level editor drawn for real (Xvfb in CI) with an obstacle selected: its model on the
// tile, the see-through copy at its end node joined by the path line, its bounds box, its
// inspector, and the segment and tile explorers open. Kept as runner_editor_obstacle.png
// under the temp folder for a look by eye.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/gui/GuiPass.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGObstacleInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/editor/SegmentExplorerWindow.h"
#include "game/editor/TileExplorerWindow.h"
#include "game/track/LevelDataSource.h"

TEST(EditorViewsShot, AnObstacleWithItsPathInspectorAndTheExplorers) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    ResetEditorStatics();
    const auto folder = std::filesystem::temp_directory_path() / ("editor-views-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelDataSource::Reset();
    LevelDataSource::SetStreamingAssetsFolder(folder);
    SGCoinSettings::Reset();
    auto window = engine::Window::create({.title = "editor", .width = 1280, .height = 800, .resizable = false, .vsync = false});
    ASSERT_TRUE(window) << window.error();
    auto renderer = engine::GlRenderer::create();
    ASSERT_TRUE(renderer) << renderer.error();
    engine::RenderSystem system(**renderer, window->get());
    system.addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
    system.addPass(&engine::gui::GuiPass::get(), engine::gui::GuiPass::kOrder);
    engine::Engine::get().addSystem(&system, engine::RenderSystem::kOrder);
    ASSERT_TRUE(engine::gui::GuiSystem::get().attachOpenGl());
    EditorScene::Register();
    ASSERT_TRUE(engine::SceneManager::loadScene(EditorScene::kName));
    engine::Engine::get().step(1.0f / 60);
    SGMain* editor = SGMain::instance;
    ASSERT_NE(editor, nullptr);

    editor->CreateNewSegmentInWorkspace("City Street");
    editor->CreateNewTileInWorkspace("Bus Stop");
    for (int i = 0; i < 2; ++i) engine::Engine::get().step(1.0f / 60);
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
    for (int i = 0; i < 40; ++i) engine::Engine::get().step(1.0f / 60);
    ASSERT_NE(view->ObstacleEndMesh(), nullptr);

    const auto file = std::filesystem::temp_directory_path() / "runner_editor_obstacle.png";
    system.requestScreenshot(file);
    engine::Engine::get().step(1.0f / 60);
    ASSERT_TRUE(system.screenshotStatus()) << system.screenshotStatus().error();
    auto shot = engine::Image::loadPng(file);
    ASSERT_TRUE(shot) << shot.error();
    // The path and the twelve box edges over the tile's grid.
    EXPECT_GE(engine::DebugLinePass::get().lineCount(), 13u);
    // The path's light yellow where the line's middle falls.
    const glm::vec3 mid = editor->mainCamera->worldToScreenPoint(
        tile->Model()->transform().transformPoint({0, 0.01f, 1}));
    bool yellow = false;
    for (int dx = -3; dx <= 3 && !yellow; ++dx)
        for (int dy = -3; dy <= 3 && !yellow; ++dy) {
            const auto p = shot->at(int(mid.x) + dx, int(800 - mid.y) + dy);
            yellow = p.r > 200 && p.g > 200 && p.b < 170;
        }
    EXPECT_TRUE(yellow) << "no path line between the obstacle's nodes";
    engine::Engine::get().removeSystem(&system);
    system.removePass(&engine::DebugLinePass::get());
    system.removePass(&engine::gui::GuiPass::get());
    ResetEditorStatics();
    SGCoinSettings::Reset();
    LevelDataSource::Reset();
    std::filesystem::remove_all(folder);
}
