// Loading the built-in level data from cold: both documents read from disk (the resource
// cache is cleared each time), parsed and turned into tiles and segment lists, as the game
// scene does at start. Goal: under 5 ms.
//   build/bench/LevelDataLoadBench
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"

static void BM_LoadBuiltInLevelDataCold(benchmark::State& state) {
    engine::Engine::reset();
    engine::GameObject* object = engine::GameObject::create("LevelData");
    object->addComponent<KTTileLoader>();
    object->addComponent<KTSegmentLoader>();
    for (auto _ : state) {
        engine::Resources::clearCache();
        if (!KTTileLoader::Load("ServerData_tiles").ok() || !KTSegmentLoader::Load("ServerData_segments").ok()) {
            state.SkipWithError("the built-in level data did not load");
            break;
        }
        HXSegmentManager::AddSegments(0);  // the bucketing the first draw does
        benchmark::DoNotOptimize(KTTileLoader::tileList());
    }
    engine::Engine::reset();
    HXSegmentManager::Reset();
}
BENCHMARK(BM_LoadBuiltInLevelDataCold)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
