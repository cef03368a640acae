#pragma once
// The click of a menu button: the standard or the back click, played when the button's
// click event fires, for as long as this component is enabled.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Button;
}

class ButtonSoundController : public engine::ComponentT<ButtonSoundController> {
public:
    enum class BUTTON_TYPE : int { STANDARD_BUTTON = 0, BACK_BUTTON = 1, NONE = 2 };

    BUTTON_TYPE ButtonType = BUTTON_TYPE::STANDARD_BUTTON;
    // The clickable item; the button on the same object when left unset.
    engine::ui::Button* uiItem = nullptr;

    ButtonSoundController() = default;
    // A copy finds the button of its own object.
    ButtonSoundController(const ButtonSoundController& other)
        : engine::ComponentT<ButtonSoundController>(other), ButtonType(other.ButtonType) {}

    void PlayClickSound();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::ui::UiEvent<>::ListenerId listener_ = 0;
};
