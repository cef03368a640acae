// The level editor's catalogue with the built-in level in it: a load of both files (read,
// parsed, every tile and segment built) and a save (both documents written, flushed to the
// disk and swapped in as a pair). The designer waits on both at every "Load", "Save" and
// "Test". Goal: each under 20 ms.
//   build/bench/EditorCatalogueBench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGCoinSettings.h"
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

}  // namespace

BENCHMARK_MAIN();
