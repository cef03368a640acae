#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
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
    Text::reset();
    Sprite::reset();
    Font::reset();
}

void UiSystem::refreshCanvases() {
    // A refresh may enable or disable canvases (layout callbacks): walk a copy.
    static std::vector<Canvas*> canvases;
    canvases.assign(Canvas::active().begin(), Canvas::active().end());
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled()) c->refresh();
}

void UiSystem::beginFrame() {
    refreshCanvases();
    for (size_t i = 0; i < queued_.size(); ++i) EventSystem::get().process(queued_[i]);
    queued_.clear();
}

void UiSystem::afterLateUpdate() { refreshCanvases(); }

}  // namespace engine::ui
