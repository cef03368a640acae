#pragma once
// A two-state control (the options screen's sound switch): a left click flips it, the object
// it controls shows while it is on, and it can switch itself off again after a while.
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

class FastToggle : public engine::ui::Selectable {
public:
    enum class ToggleStateChange { DoNothing = 0, SetTrue = 1, SetFalse = 2 };

    bool isOn = false;
    bool autoClose = false;
    float autoCloseTimer = 10.0f;  // seconds of scaled time after switching on
    engine::GameObject* objectToToggle = nullptr;
    std::string objectToTogglePath;  // a template's way to name it: found below the toggle when it wakes
    ToggleStateChange onDisableOverrideIsOn = ToggleStateChange::DoNothing;
    engine::ui::UiEvent<bool> onValueChanged;

    FastToggle() = default;
    FastToggle(const FastToggle& other);
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<FastToggle>(*this); }

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { SetState(value, true); }
    void SetValueWithoutNotify(bool value) { SetState(value, false); }
    void SetState(bool value, bool notify);

    void onPointerClick(const engine::ui::PointerEventData& e) override;

protected:
    void awake() override;
    void onDisable() override;

private:
    void UpdateGraphics();
    engine::Routine IAutoClose();
    engine::RoutineHandle autoCloseRoutine_;
};
