/*
 * Raises onClick for clicks of button 0 while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::onPointerClick(const PointerEventData& e) {
    if (!isInteractable() || e.button != 0) return;
    onClick.invoke();
}

}  // namespace engine::ui
