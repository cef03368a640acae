// One frame of a store-like screen (a top bar, a masked scroll list of 30 rows with icons,
// labels with inline coins and buttons, a sliding panel, a counter changing every frame):
// the UI system's two canvas refreshes and the layout of what changed, pointer routing of a
// drag, and building the draw batches; and a frame of the same screen with nothing changing.
// Reports the heap allocations per frame once the screen is warm (expected: none).
//   build/bench/UiFrameBench
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform* node(GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size) {
    auto* go = GameObject::create(name, &parent->transform());
    auto* rt = go->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

struct StoreScreen {
    RectTransform* panel = nullptr;
    Text* score = nullptr;
    StoreScreen() {
        Log::setConsoleLevel(LogLevel::Error);
        Engine::reset();
        UiSystem::reset();
        UiSystem::install();
        Screen::setSize(1080, 1920);
        Text::setInlineSprite("coin", Sprite::region(Texture::fromImage(engine::Image(64, 64), "coin"), {{0, 0}, {64, 64}}));
        GameObject* root = GameObject::create("Canvas");
        root->addComponent<Canvas>();
        RectTransform* bar = node(root, "TopBar", {0, 440}, {600, 72});
        bar->gameObject().addComponent<ui::Image>();
        node(&bar->gameObject(), "Coins", {0, 0}, {300, 60})->gameObject().addComponent<Text>()->setText("<sprite name=\"coin\"> 2,500");
        score = node(&bar->gameObject(), "Score", {200, 0}, {200, 60})->gameObject().addComponent<Text>();
        panel = node(root, "Panel", {0, 0}, {600, 800});
        panel->gameObject().addComponent<ui::Image>();
        RectTransform* view = node(&panel->gameObject(), "List", {0, 0}, {560, 600});
        view->gameObject().addComponent<ui::Image>();
        view->gameObject().addComponent<Mask>();
        auto* scroll = view->gameObject().addComponent<ScrollRect>();
        RectTransform* content = node(&view->gameObject(), "Content", {0, 0}, {0, 30 * 90});
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        auto* rows = content->gameObject().addComponent<VerticalLayoutGroup>();
        rows->setSpacing(10);
        rows->setChildControlWidth(true);
        scroll->setContent(content);
        scroll->setHorizontal(false);
        for (int i = 0; i < 30; ++i) {
            RectTransform* row = node(&content->gameObject(), "Row", {0, 0}, {540, 80});
            row->gameObject().addComponent<ui::Image>();
            node(&row->gameObject(), "Icon", {-230, 0}, {60, 60})->gameObject().addComponent<ui::Image>();
            node(&row->gameObject(), "Name", {-40, 0}, {300, 50})->gameObject().addComponent<Text>()->setText("Upgrade " + std::to_string(i));
            RectTransform* buy = node(&row->gameObject(), "Buy", {200, 0}, {120, 60});
            buy->gameObject().addComponent<ui::Image>();
            buy->gameObject().addComponent<Button>();
            node(&buy->gameObject(), "Price", {0, 0}, {110, 50})->gameObject().addComponent<Text>()->setText("<sprite name=\"coin\">" + std::to_string(250 * (i + 1)));
        }
    }
};

void BM_UiStoreScreenFrame(benchmark::State& state) {
    StoreScreen screen;
    UiBatcher batcher;
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    auto step = [&] {
        // A finger dragging the list up and down, and the panel sliding back and forth.
        float y = 960.0f + 200.0f * float((frame % 120) < 60 ? (frame % 60) : 60 - (frame % 60)) / 60.0f;
        if (frame % 120 == 0) EventSystem::get().pointerDown(0, {540, 960});
        else if (frame % 120 == 119) EventSystem::get().pointerUp(0, {540, y});
        else EventSystem::get().pointerMove(0, {540, y});
        if (frame % 90 == 0) TweenAnchoredPosition::begin(screen.panel->gameObject(), 0.4f, {frame % 180 == 0 ? 20.0f : 0.0f, 0});
        // A HUD-style counter that changes every frame (short texts: no allocation of their own).
        screen.score->setText(std::to_string(frame % 100000));
        Engine::get().step(dt);
        batcher.build();
        ++frame;
    };
    // Warm: glyph atlases, batch meshes, scratch lists, and the counter's widest text once.
    screen.score->setText("88888");
    Engine::get().step(dt);
    batcher.build();
    for (int i = 0; i < 240; ++i) step();
    uint64_t before = bench::allocations();
    int frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames);
    state.counters["vertices"] = double(batcher.vertexCount());
    state.counters["batches"] = double(batcher.batches().size());
}
BENCHMARK(BM_UiStoreScreenFrame)->Unit(benchmark::kMicrosecond);

// The same screen left alone: no finger, no tween, no counter. Nothing is marked, so the
// frame lays out nothing and keeps last frame's batches (rebuilds counts the times it did not).
void BM_UiStoreScreenStillFrame(benchmark::State& state) {
    StoreScreen screen;
    UiBatcher batcher;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) {  // warm, and let the list settle
        Engine::get().step(dt);
        batcher.build();
    }
    const uint64_t rebuildsBefore = batcher.rebuildCount();
    const uint64_t before = bench::allocations();
    int frames = 0;
    for (auto _ : state) {
        Engine::get().step(dt);
        batcher.build();
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames);
    state.counters["rebuilds"] = double(batcher.rebuildCount() - rebuildsBefore);
    state.counters["vertices"] = double(batcher.vertexCount());
}
BENCHMARK(BM_UiStoreScreenStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
