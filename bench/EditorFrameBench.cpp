// One frame of the level editor with the built-in level as its catalogue (loaded from the
// editor's two files at the scene's start) and the log window open on 5000 captured lines: the controller's frame update (queue, camera keys,
// picking, the selection's editing) and its whole GUI pass through Dear ImGui, the mouse
// sweeping over the 3D view and the panels. Drawing is excluded (the null renderer; ImGui
// builds its lists but nothing uploads them). Reports the heap allocations per frame once
// warm.
//   build/bench/EditorFrameBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/EditorScene.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGMain.h"
#include "game/track/LevelDataSource.h"

namespace {

std::filesystem::path BuiltInLevelFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("editor-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                  std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
        std::ofstream(folder / std::string(file), std::ios::binary) << (text ? *text : std::string());
    }
    return folder;
}

void BM_EditorFrame(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    const std::filesystem::path folder = BuiltInLevelFolder();
    LevelDataSource::SetStreamingAssetsFolder(folder);
    engine::Screen::setSize(EditorScene::kWindowWidth, EditorScene::kWindowHeight);
    engine::ScriptedInput script;
    engine::InputSystem input(&script);
    engine::NullRenderer renderer;
    engine::RenderSystem render(renderer);
    render.addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
    engine::Engine& e = engine::Engine::get();
    e.addSystem(&input, engine::InputSystem::kOrder);
    e.addSystem(&render, engine::RenderSystem::kOrder);
    EditorScene::Register();
    if (!engine::SceneManager::loadScene(EditorScene::kName)) {
        state.SkipWithError("no editor scene");
        return;
    }
    e.step(1.0f / 60);
    SGMain* editor = SGMain::instance;
    if (!editor || editor->catalogue->masterSegments.empty()) {
        state.SkipWithError("the editor did not load the built-in level");
        return;
    }
    const SGCatalogue& catalogue = *editor->catalogue;
    for (int i = 0; i < 5000; ++i) engine::Log::info("bench line " + std::to_string(i));
    e.step(1.0f / 60);
    Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();

    // The mouse sweeps to and fro across the screen's middle, over the view and the panels.
    int frame = 0;
    auto next = [&] {
        const float x = float((frame * 37) % 1280);
        engine::InputEvent move;
        move.type = engine::InputEvent::Type::MouseMove;
        move.position = {x, 420};
        script.at(0, move);
        ++frame;
        e.step(1.0f / 60);
    };
    for (int i = 0; i < 120; ++i) next();  // warm: every panel laid out, every buffer grown

    const uint64_t before = bench::allocations();
    int frames = 0;
    for (auto _ : state) {
        next();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames ? frames : 1);
    state.counters["tiles"] = double(catalogue.masterTiles.size());
    state.counters["segments"] = double(catalogue.masterSegments.size());

    engine::Engine::reset();
    engine::gui::GuiSystem::reset();
    engine::DebugLinePass::reset();
    Segwright::BaseWindow::DestroyAllWindows();
    SGMain::Reset();
    SGCoinSettings::Reset();
    LevelDataSource::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
