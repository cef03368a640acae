/*
 * Subscribes to the button's click event on enable and unsubscribes on disable; a non-zero
 * listener_ marks a live subscription and prevents a second one.
 */
#include "game/foundation/ButtonSoundController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameAudioController.h"

void ButtonSoundController::awake() {
    if (!uiItem) uiItem = gameObject().getComponent<engine::ui::Button>();
}

void ButtonSoundController::onEnable() {
    if (!uiItem) uiItem = gameObject().getComponent<engine::ui::Button>();
    if (!uiItem || ButtonType == BUTTON_TYPE::NONE || listener_ != 0) return;
    listener_ = uiItem->onClick.addListener([this] { PlayClickSound(); });
}

void ButtonSoundController::onDisable() {
    if (!uiItem || listener_ == 0) return;
    uiItem->onClick.removeListener(listener_);
    listener_ = 0;
}

// Reads ButtonType at the click, so switching between standard and back works at once, while
// leaving NONE takes another enable to subscribe.
void ButtonSoundController::PlayClickSound() {
    switch (ButtonType) {
        case BUTTON_TYPE::BACK_BUTTON: GameAudioController::PlayBackUIClick(); break;
        case BUTTON_TYPE::STANDARD_BUTTON: GameAudioController::PlayStandardUIClick(); break;
        case BUTTON_TYPE::NONE: break;
    }
}
