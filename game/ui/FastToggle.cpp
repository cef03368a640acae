/*
 * Every change of state goes through SetState, which ignores a value already held, shows or hides
 * the controlled object, drops or restarts the pending switch-off and then tells the listeners.
 * Clicks, the timed switch-off and the override on disable all end there.
 */
#include "game/ui/FastToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Listeners and a pending switch-off are not copied: the copy starts with neither.
FastToggle::FastToggle(const FastToggle& other)
    : engine::ui::Selectable(other),
      isOn(other.isOn),
      autoClose(other.autoClose),
      autoCloseTimer(other.autoCloseTimer),
      objectToToggle(other.objectToToggle),
      objectToTogglePath(other.objectToTogglePath),
      onDisableOverrideIsOn(other.onDisableOverrideIsOn) {}

void FastToggle::awake() {
    engine::ui::Selectable::awake();
    if (!objectToToggle && !objectToTogglePath.empty())
        if (engine::Transform* t = transform().find(objectToTogglePath)) objectToToggle = &t->gameObject();
}

void FastToggle::SetState(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    UpdateGraphics();
    if (autoCloseRoutine_.valid()) {
        stopRoutine(autoCloseRoutine_);
        autoCloseRoutine_ = {};
    }
    // An inactive control can host no routine: switched on while hidden it stays on.
    if (isOn && autoClose && gameObject().activeInHierarchy()) autoCloseRoutine_ = startRoutine(IAutoClose());
    // Comes last, so a listener finds the object and the timer already in their new state.
    if (notify) onValueChanged.invoke(isOn);
}

void FastToggle::UpdateGraphics() {
    if (objectToToggle) objectToToggle->setActive(isOn);
}

engine::Routine FastToggle::IAutoClose() {
    co_await engine::WaitSeconds{autoCloseTimer};
    // Cleared before the switch-off, or SetState would stop the routine it is being called from.
    autoCloseRoutine_ = {};
    SetIsOn(false);
}

void FastToggle::onPointerClick(const engine::ui::PointerEventData& e) {
    if (e.button != 0 || !isInteractable()) return;
    SetState(!isOn, true);
}

void FastToggle::onDisable() {
    engine::ui::Selectable::onDisable();
    // A pending switch-off goes with the control's activity.
    if (autoCloseRoutine_.valid()) stopRoutine(autoCloseRoutine_);
    autoCloseRoutine_ = {};
    if (onDisableOverrideIsOn == ToggleStateChange::SetTrue)
        SetState(true, true);
    else if (onDisableOverrideIsOn == ToggleStateChange::SetFalse)
        SetState(false, true);
}
