/*
 * Drives the canvases and the event system from two frame hooks that share refreshCanvases().
 * beginFrame() lays out first, then delivers queued pointers, the wheel and the touches in that
 * order; afterLateUpdate() only lays out again. The single instance lives in get().
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::ui {

UiSystem& UiSystem::get() {
    static UiSystem instance;
    return instance;
}

void UiSystem::install() { Engine::get().addSystem(&get(), kOrder); }

void UiSystem::reset() {
    get().queued_.clear();
    EventSystem::reset();
    Canvas::reset();
    LayoutRebuilder::reset();
    Text::reset();
    Sprite::reset();
    Font::reset();
}

void UiSystem::refreshCanvases() {
    // A refresh may enable or disable canvases (layout callbacks): walk a copy.
    static std::vector<Canvas*> canvases;
    // The static vector keeps its capacity between frames, so the copy seldom allocates. The check
    // below is made just before each refresh, because an earlier one may have disabled that
    // canvas.
    canvases.assign(Canvas::active().begin(), Canvas::active().end());
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled()) c->refresh();
}

void UiSystem::beginFrame() {
    // Must come before any pointer is processed, so that hits are tested against this frame's
    // layout.
    refreshCanvases();
    EventSystem& events = EventSystem::get();
    // The size is read again on each pass, so a pointer queued while another is processed is still
    // delivered here, before the clear.
    for (size_t i = 0; i < queued_.size(); ++i) events.process(queued_[i]);
    queued_.clear();
    if (glm::vec2 wheel = Input::mouseScrollDelta(); wheel != glm::vec2(0.0f)) events.scroll(Input::mousePosition(), wheel);
    // This frame's fingers (the mouse among them), oldest first, as the input system built them.
    for (const Touch& t : Input::touches()) {
        PointerPhase phase = PointerPhase::Move;
        switch (t.phase) {
            case TouchPhase::Began: phase = PointerPhase::Down; break;
            case TouchPhase::Moved: phase = PointerPhase::Move; break;
            // Continues the touch loop, not the switch: a finger at rest sends no event.
            case TouchPhase::Stationary: continue;
            case TouchPhase::Ended: phase = PointerPhase::Up; break;
            case TouchPhase::Cancelled: phase = PointerPhase::Cancel; break;
        }
        events.process({t.fingerId, t.position, phase, 0});
    }
}

void UiSystem::afterLateUpdate() { refreshCanvases(); }

}  // namespace engine::ui
