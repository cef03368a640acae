/*
 * Scales the design rectangle once, at construction, and places the result in the parent's
 * rectangle on each update. The update pass hands children this control's DrawRect, while the draw
 * pass hands on the rectangle it was given.
 */
#include "game/ui/GUIControl.h"

using engine::ui::Rect;

GUIControl::GUIControl(Rect designRect, KTScaleType scaleType, glm::vec2 anchor)
    : ControlRect(Scale(designRect, scaleType)), Anchor(anchor) {
    DrawRect = ControlRect;
}

Rect GUIControl::Scale(Rect r, KTScaleType scaleType) {
    const float w = DrawingSettings::WidthMultiplier(), h = DrawingSettings::HeightMultiplier();
    switch (scaleType) {
        case KTScaleType::Width:
            return {r.min * w, r.size * w};
        case KTScaleType::Height:
            return {r.min * h, r.size * h};
        case KTScaleType::Both:
            return {{r.min.x * w, r.min.y * h}, {r.size.x * w, r.size.y * h}};
        case KTScaleType::NoScale:
            break;
    }
    return r;
}

Rect GUIControl::Place(const Rect& control, const Rect& parent, glm::vec2 anchor) {
    // The anchor shares out the free space: a control 100 wide at x 0, anchored at 1 in a parent
    // 500 wide starting at 20, lands at 0 + 20 + 400 = 420.
    return {control.min + parent.min + (parent.size - control.size) * anchor, control.size};
}

void GUIControl::SetActive(bool active) {
    m_Active = active;
    // Runs even if the control was already active, so a button's grow-in starts over.
    if (active) OnActivated();
}

void GUIControl::SetActiveRecursively(bool active) {
    SetActive(active);
    for (auto& child : Children) child->SetActiveRecursively(active);
}

void GUIControl::UpdateChildren(const Rect& rect) {
    m_ChildCount = int(Children.size());
    for (m_LoopIndex = 0; m_LoopIndex < m_ChildCount; ++m_LoopIndex) Children[size_t(m_LoopIndex)]->OnUpdate(rect);
}

void GUIControl::DrawChildren(const Rect& rect) {
    m_ChildCount = int(Children.size());
    for (m_LoopIndex = 0; m_LoopIndex < m_ChildCount; ++m_LoopIndex) Children[size_t(m_LoopIndex)]->OnDraw(rect);
}

void GUIControl::OnUpdate(const Rect& parentRect, glm::vec2 anchor) {
    DrawRect = Place(ControlRect, parentRect, anchor);
    UpdateChildren(DrawRect);
}

void GUIControl::OnDraw(const Rect& parentRect) { DrawChildren(parentRect); }
