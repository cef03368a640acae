/*
 * Each update moves the scale and places the full rectangle; each draw shrinks that rectangle
 * about its centre, tests the mouse against it and submits an ImGui button of that size. Children
 * are placed in the unscaled rectangle, so the bounce does not move them. An inactive button skips
 * both passes, and its children with it.
 */
#include "game/ui/GUIButtonControl.h"

#include <imgui.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/profile/GameData.h"

using engine::ui::Rect;

GUIButtonControl::GUIButtonControl(Rect designRect, KTScaleType scaleType, std::string text, GUIStyle style,
                                   GUIButtonFunction onClick, glm::vec2 anchor)
    : GUIControl(designRect, scaleType, anchor), Style(style), Text(std::move(text)), OnClick(std::move(onClick)) {}

void GUIButtonControl::OnActivated() {
    if (Animated && !Pulsing) {
        CurrentScale = 0.0f;
        BounceVelocity = 1.0f;
    }
}

void GUIButtonControl::OnUpdate(const Rect& parentRect, glm::vec2 anchor) {
    if (!Active()) return;
    const float dt = GameData::deltaTime;
    if (Pulsing) {
        // The range of 0.15 at 0.3 a second takes half a second each way.
        CurrentScale += float(PulseDirection) * kPulseRate * dt;
        if (CurrentScale >= 1.0f) {
            CurrentScale = 1.0f;
            PulseDirection = -1;
        } else if (CurrentScale <= kPulseLow) {
            CurrentScale = kPulseLow;
            PulseDirection = 1;
        }
    } else if (Animated) {
        BounceVelocity += kBounceGain;
        CurrentScale += BounceVelocity * dt;
        if (CurrentScale >= 1.0f) {
            CurrentScale = 1.0f;
            // Arriving at velocity 3 it leaves at -1.5, and the gain of 0.4 turns it back on the
            // fourth update.
            BounceVelocity *= kBounceReturn;
        }
    }
    DrawRect = Place(ControlRect, parentRect, anchor);
    UpdateChildren(DrawRect);
}

Rect GUIButtonControl::ScaledRect() const {
    const glm::vec2 size = DrawRect.size * CurrentScale;
    return {DrawRect.center() - size * 0.5f, size};
}

void GUIButtonControl::OnDraw(const Rect& parentRect) {
    if (!Active()) return;
    const Rect r = ScaledRect();
    // The mouse is read bottom-up; GUI rectangles run top-down.
    glm::vec2 mouse = engine::Input::mousePosition();
    mouse.y = float(engine::Screen::height()) - mouse.y;
    // Only ever set here: clearing it would undo the hit of a button drawn earlier. Reset clears
    // it.
    if (r.contains(mouse - DrawOffset)) IsMouseOverLink = true;

    // ImGui takes a size of 0 to mean fit the text, so a button at scale 0 would show at its
    // label's size.
    if (r.size.x > 0.0f && r.size.y > 0.0f) {
        ImGui::SetCursorScreenPos({r.min.x + DrawOffset.x, r.min.y + DrawOffset.y});
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(Style.textColor.r, Style.textColor.g, Style.textColor.b, Style.textColor.a));
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(Style.background.r, Style.background.g, Style.background.b, Style.background.a));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(Style.hoverBackground.r, Style.hoverBackground.g,
                                                             Style.hoverBackground.b, Style.hoverBackground.a));
        // The address as ID keeps buttons with the same text apart.
        ImGui::PushID(this);
        if (ImGui::Button(Text.c_str(), {r.size.x, r.size.y}) && OnClick) OnClick();
        ImGui::PopID();
        ImGui::PopStyleColor(3);
    }
    DrawChildren(parentRect);
}
