// One engine frame over a scene the size of a busy street: 1,000 objects with a per-frame
// component and 100 routines waiting on timers. Also counts heap allocations per frame, which
// must stay at zero once the scene is built.
//   build/bench/EngineStepBench
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"




namespace {
struct Spinner : engine::ComponentT<Spinner> {
    void update() override {
        auto& t = transform();
        t.setLocalPosition(t.localPosition() + glm::vec3(0, 0, engine::Time::deltaTime()));
    }
};

struct Ticker : engine::ComponentT<Ticker> {
    int ticks = 0;
    void start() override { startRoutine(tick()); }
    engine::Routine tick() {
        for (;;) {
            co_await engine::WaitSeconds{0.5f};
            ++ticks;
        }
    }
};

void BM_EngineStep(benchmark::State& state) {
    engine::Engine::reset();
    for (int i = 0; i < 1000; ++i) engine::GameObject::create("spinner")->addComponent<Spinner>();
    for (int i = 0; i < 100; ++i) engine::GameObject::create("ticker")->addComponent<Ticker>();
    engine::Engine& e = engine::Engine::get();
    for (int i = 0; i < 120; ++i) e.step(1.0f / 60.0f);  // past every start and first resume

    const uint64_t before = bench::allocations();
    for (auto _ : state) e.step(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
    engine::Engine::reset();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
