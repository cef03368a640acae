// The level editor's catalogue with the built-in level in it: a load of both files (read,
// parsed, every tile and segment built) and a save (both documents written, flushed to the
// disk and swapped in as a pair). The designer waits on both at every "Load", "Save" and
// "Test". Goal: each under 20 ms. And one editor frame with that catalogue as the editor's
// own, a segment of it in the workspace, expanded and selected (its tiles' models, its
// hierarchy rows and its inspector drawn; the poly warning lists every built-in segment):
// no allocation per frame once warm.
//   build/bench/EditorCatalogueBench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "AllocationCounter.h"

#include <filesystem>
#include <fstream>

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
#include "game/editor/EditorScene.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/track/LevelDataSource.h"

namespace {

// A folder of its own holding the built-in level as the editor's two files.
std::filesystem::path BuiltInLevelFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("editor-catalogue-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                  std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
        std::ofstream(folder / std::string(file), std::ios::binary) << (text ? *text : std::string());
    }
    return folder;
}

void BM_LoadBuiltInCatalogue(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    const std::filesystem::path folder = BuiltInLevelFolder();
    SGCatalogue catalogue;
    catalogue.SetFolder(folder);
    for (auto _ : state) {
        if (!catalogue.Load()) {
            state.SkipWithError("the built-in level did not load");
            break;
        }
        benchmark::DoNotOptimize(catalogue.masterTiles.data());
    }
    std::filesystem::remove_all(folder);
    SGCoinSettings::Reset();
}
BENCHMARK(BM_LoadBuiltInCatalogue)->Unit(benchmark::kMillisecond);

void BM_SaveBuiltInCatalogue(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    const std::filesystem::path folder = BuiltInLevelFolder();
    SGCatalogue catalogue;
    catalogue.SetFolder(folder);
    if (!catalogue.Load()) state.SkipWithError("the built-in level did not load");
    for (auto _ : state) {
        if (!catalogue.Save()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    SGCoinSettings::Reset();
}
BENCHMARK(BM_SaveBuiltInCatalogue)->Unit(benchmark::kMillisecond);

void BM_EditorFrameWithASegmentSelected(benchmark::State& state) {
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
    if (!engine::SceneManager::loadScene(EditorScene::kName)) state.SkipWithError("no editor scene");
    e.step(1.0f / 60);
    SGMain* editor = SGMain::instance;
    if (!editor || editor->catalogue->masterSegments.size() < 10) {
        state.SkipWithError("the editor did not load the built-in level");
    } else {
        SGSegmentInstance* segment = editor->catalogue->masterSegments[9].get();
        editor->AddToWorkspace(segment);
        segment->_Expanded = true;
        for (int i = 0; i < 120; ++i) e.step(1.0f / 60);  // warm: every panel laid out
        const uint64_t before = bench::allocations();
        int frames = 0;
        for (auto _ : state) {
            e.step(1.0f / 60);
            ++frames;
        }
        state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames ? frames : 1);
        state.counters["tiles_shown"] = double(segment->Tiles().size());
    }
    engine::Engine::reset();
    engine::gui::GuiSystem::reset();
    engine::DebugLinePass::reset();
    Segwright::BaseWindow::DestroyAllWindows();
    SGMain::Reset();
    SGCoinSettings::Reset();
    LevelDataSource::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EditorFrameWithASegmentSelected)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
