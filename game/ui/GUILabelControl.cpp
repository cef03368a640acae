/*
 * Remembers the parent's rectangle to tell when the label must be placed again, and draws the text
 * through ImGui. Children are updated and drawn even when the text is not.
 */
#include "game/ui/GUILabelControl.h"

#include <imgui.h>

using engine::ui::Rect;

GUILabelControl::GUILabelControl(Rect designRect, KTScaleType scaleType, std::string text, GUIStyle style, glm::vec2 anchor)
    : GUIControl(designRect, scaleType, anchor), Text(std::move(text)), Style(style) {}

void GUILabelControl::OnUpdate(const Rect& parentRect, glm::vec2 anchor) {
    if (!(parentRect == m_ParentRect)) {
        m_ParentRect = parentRect;
        DrawRect = Place(ControlRect, parentRect, anchor);
    }
    UpdateChildren(DrawRect);
}

void GUILabelControl::OnDraw(const Rect& parentRect) {
    // The comparisons are strict: a label that only touches the parent's edge is not drawn.
    m_Drawn = DrawRect.min.x < parentRect.max().x && parentRect.min.x < DrawRect.max().x;
    if (m_Drawn) {
        ImGui::SetCursorScreenPos({DrawRect.min.x + DrawOffset.x, DrawRect.min.y + DrawOffset.y});
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(Style.textColor.r, Style.textColor.g, Style.textColor.b, Style.textColor.a));
        ImGui::SetWindowFontScale(Style.fontScale);
        ImGui::TextUnformatted(Text.c_str());
        // The font scale belongs to the window and would carry over to whatever is drawn next.
        ImGui::SetWindowFontScale(1.0f);
        ImGui::PopStyleColor();
    }
    DrawChildren(parentRect);
}
