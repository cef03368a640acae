// One frame of the game scene with the real rider at full run speed: the run controller's
// frame driver, the rider's fixed steps (lean, ground and wheel rays, camera target, shadow),
// the follow camera and the animation, on the game's own level data (headless, no renderer).
//   build/bench/RiderFrameBench
// Reports microseconds per frame and heap allocations per frame once warm; frames that plan
// or build cells allocate the new cells, every other frame should allocate nothing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "StreetRun.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/RiderScene.h"

namespace {

constexpr float kFrame = bench::StreetRun::kFrame;
bench::StreetRun g_run;

void BuildRun() {
    g_run.start(RiderScene::Build);
    GamePlayer::instance->timeRunning = 120.0f;  // full speed
    GameData::IsInvincible = true;               // rides through what it meets, so the run never ends
    // Past the camera's opening move and long enough for every list to reach its size.
    for (int i = 0; i < 60 * 30; ++i) engine::Engine::get().step(kFrame);
}

void TearDownRun() { g_run.end(); }

void BM_GameFrameWithRiderAtFullSpeed(benchmark::State& state) {
    BuildRun();
    uint64_t frames = 0, quietFrames = 0, quietAllocations = 0, allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocations();
        const bool built = bench::StreetRun::step();
        const uint64_t made = bench::allocations() - before;
        ++frames;
        allocations += made;
        if (!built) {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocations) / double(frames));
    state.counters["allocs_in_quiet_frames"] = benchmark::Counter(double(quietAllocations));
    state.counters["quiet_frames"] = benchmark::Counter(double(quietFrames));
    state.counters["metres"] = benchmark::Counter(GameData::DistanceThisRun);
    state.counters["still_playing"] = benchmark::Counter(GameData::GameState == GameState::Playing ? 1 : 0);
    TearDownRun();
}
BENCHMARK(BM_GameFrameWithRiderAtFullSpeed)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace

BENCHMARK_MAIN();
