#pragma once
// The UI's place in the frame. Before the scripts run (after input) it sizes every canvas
// to the screen, lays out what was marked (LayoutRebuilder) and routes the frame's touch
// records (and queued pointers) through the event system, so by the time the game's scripts
// read the touches, EventSystem::isPointerTaken tells which ones the UI took. After the late
// updates it refreshes the canvases again so drawing sees the sizes this frame's scripts,
// tweens and texts changed. Both refreshes cost next to nothing when nothing was marked.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class UiSystem : public EngineSystem {
public:
    // After the input system (-1000), before the scripts that read taken touches.
    static constexpr int kOrder = -900;

    static UiSystem& get();
    // Adds the system to the engine; again after Engine::reset, which drops all systems.
    static void install();
    // Forgets queued pointers and every UI cache (event system, canvas list, sprites, fonts,
    // inline sprites). For tests and the editor, after the engine's objects are gone.
    static void reset();

    // Delivered at the start of the next frame, in order (scripted input, tests).
    void queuePointer(const PointerEvent& e) { queued_.push_back(e); }
    void refreshCanvases();

    void beginFrame() override;
    void afterLateUpdate() override;

private:
    UiSystem() { queued_.reserve(32); }
    std::vector<PointerEvent> queued_;
};

}  // namespace engine::ui
