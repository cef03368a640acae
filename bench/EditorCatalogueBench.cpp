// The level editor's catalogue with the built-in level in it: a load of both files (read,
// parsed, every tile and segment built) and a save (both documents written, flushed to the
// disk and swapped in as a pair). The designer waits on both at every "Load", "Save" and
// "Test". Goal: each under 20 ms. And one editor frame with that catalogue as the editor's
// own, a segment of it in the workspace, expanded and selected (its tiles' models, its
// hierarchy rows and its inspector drawn; the poly warning lists every built-in segment):
// no allocation per frame once warm.
//   build/bench/EditorCatalogueBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "EditorSession.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"

namespace {

constexpr const char* kFolderPrefix = "editor-catalogue-bench-";

void BM_LoadBuiltInCatalogue(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    const std::filesystem::path folder = bench::BuiltInLevelFolder(kFolderPrefix);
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
    const std::filesystem::path folder = bench::BuiltInLevelFolder(kFolderPrefix);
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
    bench::EditorSession session;
    if (!session.start(kFolderPrefix)) state.SkipWithError("no editor scene");
    engine::Engine& e = engine::Engine::get();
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
    session.end();
}
BENCHMARK(BM_EditorFrameWithASegmentSelected)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
