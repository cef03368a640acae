/*
 * Recomputes the container's rectangle on every update, before its children are placed inside it.
 */
#include "game/ui/GUIRectangleControl.h"

void GUIRectangleControl::OnUpdate(const engine::ui::Rect& parentRect, glm::vec2) {
    DrawRect = {ControlRect.min + parentRect.min, ControlRect.size + parentRect.size};
    UpdateChildren(DrawRect);
}
