/*
 * On awake, switches the root's object on and sets its layout height; does nothing without a
 * UiRoot.
 */
#include "game/ui/UIResolutionManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

void UIResolutionManager::awake() {
    auto* root = gameObject().getComponent<engine::ui::UiRoot>();
    if (!root) return;
    root->gameObject().setActive(true);
    root->setManualHeight(kManualHeight);
}
