// 2,000 lit, fogged boxes drawn through the engine's frame (MeshRenderers, a Camera, the render
// system, GL renderer) into a real window. Needs a display: xvfb-run -a build/bench/RenderLitMeshesBench
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

using namespace engine;

// Setup runs once per call, outside the timed loop, so the measured time covers whole engine steps
// over a fixed scene. A missing window or renderer skips the bench with the error text.
static void BM_Draw2000LitMeshes(benchmark::State& state) {
    Engine::reset();
    auto window = Window::create({.title = "bench", .vsync = false});
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    auto renderer = GlRenderer::create();
    if (!renderer) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    // The engine is handed the address of this local, so it has to be removed again before the
    // function returns.
    RenderSystem system(**renderer, window->get());
    Engine::get().addSystem(&system, RenderSystem::kOrder);
    RenderSettings::lighting().fog = true;

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    cam->transform().setPosition({0, 14, -36});
    cam->transform().setEulerAngles({15, 0, 0});
    cam->addComponent<Camera>();

    // A street's worth of obstacles: 20 across, 100 deep, all inside the view.
    auto box = MeshPrimitives::box();
    const char* palette[] = {"#D7263D", "#1B6CA8", "#F4B400", "#EDEDED", "#F26419", "#8D99AE"};
    std::vector<std::shared_ptr<Material>> materials;
    for (const char* c : palette) materials.push_back(std::make_shared<Material>(Color::hex(c)));
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = GameObject::create("box");
        // Integer division gives the row: box 0 stands at x -12, z 0, and box 1999 at x 10.8, z
        // 198.
        o->transform().setPosition({float(i % 20 - 10) * 1.2f, 0.5f, float(i / 20) * 2.0f});
        // One mesh is shared by every box and the six materials repeat in turn, so box 7 takes
        // materials[1].
        o->addComponent<MeshRenderer>(box, materials[size_t(i) % materials.size()]);
    }

    Engine::get().step(1 / 60.0f);  // uploads
    for (auto _ : state) {
        Engine::get().step(1 / 60.0f);
        glFinish();  // count the drawing, not just the queueing
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double((*renderer)->stats().drawCalls);
    Engine::get().removeSystem(&system);
    Engine::reset();
}
// Wall-clock time is used because waiting in glFinish may cost little CPU time; the fps rate is
// then per real second too.
BENCHMARK(BM_Draw2000LitMeshes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

BENCHMARK_MAIN();
