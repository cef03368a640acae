/*
 * Turns a control's path into scripted touches and steps the engine until the game has handled
 * them. Taps and drags look the control up, refresh the canvases to get its current rect, queue
 * the finger events for coming frames and then run those frames. Queued input does nothing until
 * frames are stepped, and Install must have put the input system in the engine first. Failures
 * come back as false with the reason in lastError_.
 */
#include "support/ScreenDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSceneInventory.h"
#include "game/screens/MenuMissionsComplete.h"
#include "game/ui/IMenu.h"

// The engine is given a pointer to a member, so the driver must stay alive until Uninstall or an
// engine reset.
void ScreenDriver::Install() {
    engine::Engine::get().addSystem(&system_, engine::InputSystem::kOrder);
    engine::ui::UiSystem::install();
}

// Clearing drops touches and keys not yet played. With a shared input source this also drops what
// others have scripted.
void ScreenDriver::Uninstall() {
    engine::Engine::get().removeSystem(&system_);
    input_->clear();
}

void ScreenDriver::LoadGameScene(const char* scene, int frames) {
    GameSceneInventory::RegisterAll();
    engine::SceneManager::loadScene(scene);
    Frames(frames);
}

void ScreenDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::get().step(frameSeconds);
}

// An empty path means the panel itself; a null menu or a menu without a panel gives nullptr.
engine::GameObject* ScreenDriver::Control(const IMenu* menu, const std::string& path) {
    if (!menu || !menu->Panel) return nullptr;
    engine::Transform* t = path.empty() ? &menu->Panel->transform() : menu->Panel->transform().find(path);
    return t ? &t->gameObject() : nullptr;
}

bool ScreenDriver::Tap(const IMenu* menu, const std::string& path, int settleFrames) {
    engine::GameObject* control = Control(menu, path);
    if (!control) {
        lastError_ = std::string(menu ? menu->MenuName() : "no screen") + ": no control at '" + path + "'";
        return false;
    }
    return TapObject(*control, settleFrames);
}

bool ScreenDriver::TapObject(engine::GameObject& control, int settleFrames) {
    lastError_.clear();
    if (!control.activeInHierarchy()) {
        lastError_ = "'" + control.name() + "' is not on screen";
        return false;
    }
    auto* rect = engine::ui::RectTransform::of(control);
    if (!rect) {
        lastError_ = "'" + control.name() + "' has no rect to tap";
        return false;
    }
    // The middle of the control as the screen shows it this frame (slides move it).
    engine::ui::UiSystem::get().refreshCanvases();
    const engine::ui::Rect r = rect->worldRect();
    const glm::vec2 point = r.center();
    // A finger only reaches what is on the glass; the hit test alone would find a button
    // waiting off screen for its slide-in.
    if (!engine::ui::Rect{{0, 0}, {float(engine::Screen::width()), float(engine::Screen::height())}}.contains(point)) {
        lastError_ = "'" + control.name() + "' is off the screen";
        return false;
    }
    // What a finger there would hit: the control itself or a part of it.
    engine::GameObject* hit = engine::ui::EventSystem::get().raycast(point);
    bool onControl = false;
    // Walks up from the object hit, so a label or icon inside the button counts as the button,
    // while a parent or sibling lying over it does not.
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &control) onControl = true;
    if (!onControl) {
        lastError_ = "'" + control.name() + "' is covered by '" + (hit ? hit->name() : std::string("nothing")) + "'";
        return false;
    }
    // Each touch gets a fresh id. Ids start at 1 because 0 in heldFinger_ means that no finger is
    // down.
    const int64_t finger = nextFinger_++;
    input_->fingerDown(finger, point, 0);
    input_->fingerUp(finger, point, 1);
    // Two frames play the down at offset 0 and the up at offset 1, so the default settle of one
    // makes three frames in all.
    Frames(2 + settleFrames);
    return true;
}

bool ScreenDriver::Drag(const IMenu* menu, const std::string& path, glm::vec2 delta, int moveFrames, int settleFrames) {
    if (!DragAndHold(menu, path, delta, moveFrames)) return false;
    Lift(settleFrames);
    return true;
}

// Needs an active control with a rect, but unlike a tap it does not test whether the start point
// is on screen or covered.
bool ScreenDriver::DragAndHold(const IMenu* menu, const std::string& path, glm::vec2 delta, int moveFrames) {
    lastError_.clear();
    engine::GameObject* control = Control(menu, path);
    auto* rect = control && control->activeInHierarchy() ? engine::ui::RectTransform::of(*control) : nullptr;
    if (!rect) {
        lastError_ = std::string(menu ? menu->MenuName() : "no screen") + ": nothing to drag at '" + path + "'";
        return false;
    }
    engine::ui::UiSystem::get().refreshCanvases();
    const glm::vec2 from = rect->worldRect().center();
    // At least one move, because the step below divides by this count.
    moveFrames = std::max(moveFrames, 1);
    heldFinger_ = nextFinger_++;
    heldAt_ = from + delta;
    input_->fingerDown(heldFinger_, from);
    // The moves are evenly spaced and the last lands on heldAt_: a delta of 300 over 10 frames
    // goes 30 pixels a frame. The down takes offset 0, hence the extra frame below.
    for (int i = 1; i <= moveFrames; ++i)
        input_->fingerMove(heldFinger_, from + delta * (float(i) / float(moveFrames)), i);
    Frames(moveFrames + 1);
    return true;
}

void ScreenDriver::Lift(int settleFrames) {
    // Without a held finger nothing happens, and the settle frames are not run either.
    if (heldFinger_ == 0) return;
    input_->fingerUp(heldFinger_, heldAt_);
    heldFinger_ = 0;
    Frames(1 + settleFrames);
}

void ScreenDriver::Press(engine::KeyCode key, int settleFrames) {
    input_->keyTap(key, 0);
    Frames(1 + settleFrames);
}

bool ScreenDriver::ContinueResultScreen(const IMenu* menu) {
    auto* missions = dynamic_cast<const MenuMissionsComplete*>(menu);
    if (!missions) return Tap(menu, "Card/Close");
    // A renewal runs about 3 s; ten is a chain that never ends.
    const auto frames = [](float seconds) { return static_cast<int>(seconds / frameSeconds) + 2; };
    // The limit is converted from seconds using frameSeconds, so it allows the same game time at
    // other frame rates: about 600 frames at 60 a second, about 300 at 30.
    if (!FramesUntil([missions] { return missions->CanContinue(); }, frames(10.0f))) {
        lastError_ = std::string(menu->MenuName()) + ": continue never became ready";
        return false;
    }
    // Settles for the length of the slide, so the screen has moved away when this returns.
    return Tap(menu, MenuMissionsComplete::kContinuePath, frames(IMenu::TweenPositionTime));
}
