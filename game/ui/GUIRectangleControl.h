#pragma once
// A container of the old immediate-mode screens: it draws nothing itself, and its rectangle
// is its own added to its parent's, position and size alike.
#include "game/ui/GUIControl.h"

class GUIRectangleControl : public GUIControl {
public:
    using GUIControl::GUIControl;

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor) override;
};
