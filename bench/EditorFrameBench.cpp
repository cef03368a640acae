// One frame of the level editor with the built-in level as its catalogue (loaded from the
// editor's two files at the scene's start) and the log window open on 5000 captured lines: the controller's frame update (queue, camera keys,
// picking, the selection's editing) and its whole GUI pass through Dear ImGui, the mouse
// sweeping over the 3D view and the panels. Drawing is excluded (the null renderer; ImGui
// builds its lists but nothing uploads them). Reports the heap allocations per frame once
// warm.
//   build/bench/EditorFrameBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "EditorSession.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"

namespace {

void BM_EditorFrame(benchmark::State& state) {
    bench::EditorSession session;
    if (!session.start("editor-frame-bench-")) {
        state.SkipWithError("no editor scene");
        session.end();
        return;
    }
    engine::Engine& e = engine::Engine::get();
    engine::ScriptedInput& script = session.script;
    SGMain* editor = SGMain::instance;
    if (!editor || editor->catalogue->masterSegments.empty()) {
        state.SkipWithError("the editor did not load the built-in level");
        session.end();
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

    session.end();
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
