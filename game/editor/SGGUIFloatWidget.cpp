#include "game/editor/SGGUIFloatWidget.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

#include "game/editor/SGUtility.h"
#include "game/foundation/GameCulture.h"

SGGUIFloatWidget::SGGUIFloatWidget(std::string n, float v) : name(std::move(n)) { SetValue(v); }

std::optional<float> SGGUIFloatWidget::ParsePlainDecimal(std::string_view t) {
    if (t.find(',') != std::string_view::npos) return std::nullopt;
    auto parsed = GameCulture::ParseFloat(t);
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    return *parsed;
}

void SGGUIFloatWidget::SetValue(float v) {
    value = v;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    text = buffer;
}

bool SGGUIFloatWidget::Draw() {
    if (!name.empty()) {
        SGUtility::Label(name);
        ImGui::SameLine();
    }
    ImGui::SetNextItemWidth(SGUtility::GuiToPixels(60));
    bool committed = false;
    const std::string id = "##" + name;  // the name is unique within its panel or vector row
    const bool entered = ImGui::InputText(id.c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue);
    if (entered || ImGui::IsItemDeactivatedAfterEdit()) {
        // A refused text stays on show, so the designer sees what was not taken.
        if (auto parsed = ParsePlainDecimal(text); parsed && *parsed != value) {
            value = *parsed;
            committed = true;
        }
    }
    return committed;
}
