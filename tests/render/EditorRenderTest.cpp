// The level editor drawn for real (Xvfb in CI): a shipped tile placed and selected, with its
// grid from the debug-line pass, the GUI panels from Dear ImGui over the 3D view, and the log
// window open; and a segment of the built-in level opened in the workspace with one of its
// tiles selected. The pictures are kept as runner_editor.png and runner_editor_segment.png
// under the temp folder for a look by eye.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/gui/GuiPass.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/LevelDataSource.h"

TEST(EditorRender, ASelectedTileShowsItsGridUnderThePanels) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    ResetEditorStatics();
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

    {
        PlacedTileStandIn tile("Straight Run");
        tile._AddToScene(nullptr, {0, 0, 0});
        editor->workspaceTiles.push_back(&tile);
        editor->SetSelectedHeirarchyObject(&tile);
        engine::Log::warning("Tile/Segment file doesn't exist");
        Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();
        for (int i = 0; i < 40; ++i) engine::Engine::get().step(1.0f / 60);

        const auto file = std::filesystem::temp_directory_path() / "runner_editor.png";
        system.requestScreenshot(file);
        engine::Engine::get().step(1.0f / 60);
        ASSERT_TRUE(system.screenshotStatus()) << system.screenshotStatus().error();
        auto shot = engine::Image::loadPng(file);
        ASSERT_TRUE(shot) << shot.error();
        auto at = [&](glm::vec2 topLeft) { return shot->at(int(topLeft.x), int(topLeft.y)); };
        auto bright = [](glm::u8vec4 p) { return int(p.r) + int(p.g) + int(p.b); };

        // A grid line across the road near the tile's middle: light over the dark asphalt.
        EXPECT_EQ(engine::DebugLinePass::get().lineCount(), 54u);
        const float z = -19.995f + 13 * 1.5f;
        const glm::vec3 s = editor->mainCamera->worldToScreenPoint({0.7f, 0.01f, z});
        ASSERT_GT(s.z, 0);
        bool line = false;
        for (int dy = -2; dy <= 2 && !line; ++dy) line = bright(at({s.x, 800 - s.y + float(dy)})) > 3 * 150;
        EXPECT_TRUE(line) << "no light grid line where the tile's middle line falls";
        // The toolbox column and the hierarchy are the GUI's dark panels, not the backdrop.
        EXPECT_LT(bright(at({40, 760})), 3 * 40);
        EXPECT_LT(bright(at({1200, 700})), 3 * 40);
        EXPECT_GT((*renderer)->stats().drawCalls, 3);
        editor->UnselectAllObjects();
    }
    engine::Engine::get().removeSystem(&system);
    system.removePass(&engine::DebugLinePass::get());
    system.removePass(&engine::gui::GuiPass::get());
    ResetEditorStatics();
}

TEST(EditorRender, ABuiltInSegmentOpenInTheWorkspace) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    ResetEditorStatics();
    // The built-in level as the editor's two files, read when its scene starts.
    const auto folder = std::filesystem::temp_directory_path() / ("editor-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                  std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
        ASSERT_TRUE(text) << text.error();
        std::ofstream(folder / std::string(file), std::ios::binary) << *text;
    }
    LevelDataSource::SetStreamingAssetsFolder(folder);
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
    ASSERT_GE(editor->catalogue->masterSegments.size(), 10u);

    SGSegmentInstance* segment = editor->catalogue->masterSegments[9].get();
    ASSERT_GE(segment->Tiles().size(), 2u);
    editor->AddToWorkspace(segment);
    segment->_Expanded = true;
    engine::Engine::get().step(1.0f / 60);
    editor->SetSelectedHeirarchyObject(segment->Tiles()[1].get());
    for (int i = 0; i < 40; ++i) engine::Engine::get().step(1.0f / 60);

    const auto file = std::filesystem::temp_directory_path() / "runner_editor_segment.png";
    system.requestScreenshot(file);
    engine::Engine::get().step(1.0f / 60);
    ASSERT_TRUE(system.screenshotStatus()) << system.screenshotStatus().error();
    EXPECT_EQ(engine::DebugLinePass::get().lineCount(), 54u) << "the selected tile's grid";
    EXPECT_GT((*renderer)->stats().drawCalls, 20) << "the segment's tile models";

    engine::Engine::get().removeSystem(&system);
    system.removePass(&engine::DebugLinePass::get());
    system.removePass(&engine::gui::GuiPass::get());
    ResetEditorStatics();
    LevelDataSource::Reset();
    std::filesystem::remove_all(folder);
}
