// One frame of a rider on its board shown in a canvas (the high-score screen's model): the
// rider's clip advancing, the bake of its pose with the far-to-near sort, the canvas geometry
// and the draw batches. Reports the heap allocations per frame once warm (expected: none).
//   build/bench/UiMeshBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiSystem.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "game/ui/UIMeshRenderer.h"

namespace {

using namespace engine;

void BM_UiMeshRiderFrame(benchmark::State& state) {
    Log::setConsoleLevel(LogLevel::Error);
    Engine::reset();
    ui::UiSystem::reset();
    ui::UiSystem::install();
    Screen::setSize(1080, 1920);
    MainScene::RegisterTemplateTypes();
    RiderTemplateTypes::Register();
    GameObject* rider = GameObject::instantiate(*Resources::loadTemplate("Riders/Kit"));
    GameObject* board = GameObject::instantiate(*Resources::loadTemplate("Boards/Comet"), &rider->transform());
    board->transform().setLocalPosition({0, 0.3f, 0});
    rider->getComponent<Animation>()->play("Hb_Ride");
    GameObject* root = GameObject::create("Canvas");
    root->addComponent<ui::Canvas>();
    auto* slot = ui::RectTransform::createChild(*root, "Slot", {0.5f, 0.5f}, {0, 0}, {300, 500});
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    ui::UiBatcher batcher;
    auto step = [&] {
        Engine::get().step(1.0f / 60.0f);
        batcher.build();
    };
    for (int i = 0; i < 120; ++i) step();
    uint64_t before = bench::allocations();
    int frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    size_t triangles = 0;
    for (const auto& m : view->bakedMeshes) triangles += m->indices().size() / 3;
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames);
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_UiMeshRiderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
