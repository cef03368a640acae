// One frame of the track at full run speed: the run controller's frame driver with the
// segment scheduler, the stand-in rider, every live cell, the coin spin and the top-up,
// on the game's own level data and street models (headless, no renderer).
//   build/bench/TrackFrameBench
// Reports microseconds per frame and heap allocations per frame once warm. Frames that plan
// or build cells allocate: the new cells themselves (a new track always consists of new
// cell objects, so a stale reference can never reach a reused one) and the scheduler's
// lock-out routines; every other frame allocates nothing. The counters split the two.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "StreetRun.h"
#include "game/track/MainScene.h"
#include "game/track/StandInRider.h"

namespace {

constexpr float kFrame = bench::StreetRun::kFrame;
bench::StreetRun g_run;

void BuildRun() {
    g_run.start(MainScene::Build);
    // Full run speed from the first frame, then ride long enough that every pool and list
    // has reached the size a run needs.
    static_cast<StandInRider*>(csVelmor::Instance->m_GamePlayer)->timeRunning = 120.0f;
    for (int i = 0; i < 60 * 60; ++i) engine::Engine::get().step(kFrame);
}

void BM_TrackFrameAtFullSpeed(benchmark::State& state) {
    BuildRun();
    uint64_t frames = 0, allocations = 0, buildFrames = 0, buildAllocations = 0, quietAllocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocations();
        const bool built = bench::StreetRun::step();
        const uint64_t made = bench::allocations() - before;
        ++frames;
        allocations += made;
        if (built) {
            ++buildFrames;
            buildAllocations += made;
        } else {
            quietAllocations += made;
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(frames));
    state.counters["allocs_in_quiet_frames"] = benchmark::Counter(double(quietAllocations));
    state.counters["build_frames_pct"] = benchmark::Counter(100.0 * double(buildFrames) / double(frames));
    state.counters["allocs_per_build_frame"] =
        benchmark::Counter(buildFrames ? double(buildAllocations) / double(buildFrames) : 0.0);
    state.counters["metres"] = benchmark::Counter(GameData::DistanceThisRun);
    g_run.end();
}
BENCHMARK(BM_TrackFrameAtFullSpeed)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
