// Handing out and taking back pooled copies once the pool is warm: the cost of one
// Create/Recycle pair, and the heap allocations it makes (expected: none).
//   build/bench/PoolingBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"


#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/PoolingManager.h"



namespace {

struct Scene {
    engine::GameObject* templates[4] = {};
    Scene(int copiesPerTemplate) {
        engine::Engine::reset();
        PoolingManager::Reset();
        engine::GameObject::create("PoolingManager")->addComponent<PoolingManager>();
        const char* names[4] = {"Bus", "Taxi", "Fence", "Bollard"};
        for (int t = 0; t < 4; ++t) {
            templates[t] = engine::GameObject::create(names[t]);
            engine::GameObject::create("Body", &templates[t]->transform());
            templates[t]->markAsAsset();
        }
        // Warm: every template ends with copiesPerTemplate idle copies, as track building
        // leaves them after its first rounds.
        std::vector<KTManagedGameObject*> out;
        for (int t = 0; t < 4; ++t) {
            for (int i = 0; i < copiesPerTemplate; ++i) out.push_back(PoolingManager::Create(templates[t]));
        }
        for (auto* h : out) PoolingManager::Recycle(h);
        engine::Engine::get().step(1.0f / 60);
    }
    ~Scene() { engine::Engine::reset(); }
};

void BM_CreateRecyclePair(benchmark::State& state) {
    engine::Log::setConsoleLevel(engine::LogLevel::Error);
    Scene scene(int(state.range(0)));
    // Keep the pool half out, so each Create walks past handed-out copies as in play.
    std::vector<KTManagedGameObject*> held;
    held.reserve(64);
    for (int i = 0; i < state.range(0) / 2; ++i) held.push_back(PoolingManager::Create(scene.templates[0]));
    uint64_t before = bench::allocations();
    int64_t pairs = 0;
    int t = 0;
    for (auto _ : state) {
        KTManagedGameObject* h = PoolingManager::Create(scene.templates[t], glm::vec3(0, 0, float(pairs)));
        benchmark::DoNotOptimize(h);
        PoolingManager::Recycle(h);
        t = (t + 1) & 3;
        ++pairs;
    }
    uint64_t allocations = bench::allocations() - before;
    state.counters["allocs_per_pair"] = double(allocations) / double(pairs ? pairs : 1);
    state.SetItemsProcessed(pairs);
}
BENCHMARK(BM_CreateRecyclePair)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
