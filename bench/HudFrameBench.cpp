// What the in-run HUD costs a frame of the game scene the runner builds, with the real rider
// at full run speed and a power-up bar draining:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/HudFrameBench
// Logic: frames with the HUD in front and with it taken off the stack, in turn on the same
//   street: microseconds per frame of each, their difference (hud_us), and the heap
//   allocations of frames that build no cells (the HUD's share should be none).
// Drawn: the whole frame drawn into a 540 x 960 window without vsync, finished with
//   glFinish: milliseconds per frame beside the 16.7 ms of a 60 Hz frame (skipped without
//   a display).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "AllocationCounter.h"
#include "StreetRun.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSceneInventory.h"
#include "game/rider/GamePlayer.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/NMenuManager.h"

namespace {

constexpr float kFrame = bench::StreetRun::kFrame;
bench::StreetRun g_run;

// The run as a player has it: started from the menus, the HUD in front past its missions,
// the rider at full speed riding through what it meets, and long enough for every list to
// reach its size. Built afresh for every repetition, so each rides the same stretch of street.
void StartRun() {
    g_run.start([] {
        engine::ui::UiSystem::install();
        GameSceneInventory::BuildMain();
    });
    NMenuManager::Manager->DisplayPlayMenu();
    GamePlayer::instance->timeRunning = 120.0f;
    GameData::IsInvincible = true;
    for (int i = 0; i < 60 * 30; ++i) engine::Engine::get().step(kFrame);
}

// A magnet of the first level draining over and over: the first bar's fill moves every frame.
void KeepAMagnetRunning(uint64_t frame) {
    GameData::MagnetTimeRemaining = 8.0f - std::fmod(float(frame) * kFrame, 7.5f);
}

// Blocks of frames with the HUD in front and with it taken off the stack, in turn, so both
// see the same stretch of street; the first frames of a block (the HUD's showing) are not
// counted.
void BM_LogicFrameWithAndWithoutHud(benchmark::State& state) {
    StartRun();
    constexpr uint64_t kBlock = 500, kSettle = 10;
    NMenuManager& menus = *NMenuManager::Manager;
    struct Side {
        double seconds = 0;
        uint64_t frames = 0, quietFrames = 0, quietAllocations = 0;
    } sides[2];  // [1]: with the HUD
    uint64_t frame = 0;
    for (auto _ : state) {
        const bool withHud = (frame / kBlock) % 2 == 0;
        if (frame % kBlock == 0) {
            if (withHud && menus.Top() != menus.playMenu) menus.DisplayPlayMenu();
            if (!withHud && menus.Top() == menus.playMenu) menus.PopMenu(false);
        }
        KeepAMagnetRunning(frame);
        const size_t cellsBefore = csVelmor::Instance->m_cells.size();
        const stCell* lastBefore = csVelmor::Instance->m_cells.back().get();
        const size_t queuedBefore = GameData::TileSpawnList.size();
        const uint64_t before = bench::allocations();
        const auto t0 = std::chrono::steady_clock::now();
        engine::Engine::get().step(kFrame);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const uint64_t made = bench::allocations() - before;
        const bool built = csVelmor::Instance->m_cells.back().get() != lastBefore ||
                           csVelmor::Instance->m_cells.size() != cellsBefore ||
                           GameData::TileSpawnList.size() != queuedBefore;
        if (frame % kBlock >= kSettle) {
            Side& side = sides[withHud ? 1 : 0];
            side.seconds += took;
            ++side.frames;
            if (!built) {
                ++side.quietFrames;
                side.quietAllocations += made;
            }
        }
        ++frame;
    }
    auto us = [](const Side& s) { return s.frames ? s.seconds * 1e6 / double(s.frames) : 0.0; };
    state.counters["us_with_hud"] = us(sides[1]);
    state.counters["us_without_hud"] = us(sides[0]);
    state.counters["hud_us"] = us(sides[1]) - us(sides[0]);
    state.counters["allocs_quiet_with_hud"] = double(sides[1].quietAllocations);
    state.counters["allocs_quiet_without_hud"] = double(sides[0].quietAllocations);
    state.counters["quiet_frames_each"] = double(std::min(sides[0].quietFrames, sides[1].quietFrames));
    state.counters["still_playing"] = GameData::GameState == GameState::Playing ? 1 : 0;
    g_run.end();
}
BENCHMARK(BM_LogicFrameWithAndWithoutHud)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_DrawnFrameOfTheStreetWithHud(benchmark::State& state) {
    auto window = engine::Window::create({.title = "bench", .width = 540, .height = 960, .resizable = false, .vsync = false});
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    auto renderer = engine::GlRenderer::create();
    if (!renderer) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    StartRun();
    engine::RenderSystem system(**renderer, window->get());
    engine::ui::UiRenderer ui;
    system.addPass(&ui);
    system.addPass(&engine::ParticlePass::get(), engine::ParticlePass::kOrder);
    engine::Engine::get().addSystem(&system, engine::RenderSystem::kOrder);
    uint64_t frames = 0;
    engine::Engine::get().step(kFrame);  // uploads
    for (auto _ : state) {
        KeepAMagnetRunning(frames++);
        engine::Engine::get().step(kFrame);
        glFinish();  // count the drawing, not just the queueing
    }
    state.counters["draws"] = double((*renderer)->stats().drawCalls);
    state.counters["hud_shown"] = NMenuManager::Manager->playMenu->IsPanelShowing() ? 1 : 0;
    engine::Engine::get().removeSystem(&system);
    system.removePass(&engine::ParticlePass::get());
    g_run.end();
}
BENCHMARK(BM_DrawnFrameOfTheStreetWithHud)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
