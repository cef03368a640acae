#include "game/editor/SGGUIVector3Widget.h"

#include <imgui.h>

SGGUIVector3Widget::SGGUIVector3Widget() : fields_{{"X", 0}, {"Y", 0}, {"Z", 0}} {}

void SGGUIVector3Widget::SetVector(const glm::vec3& v) {
    vector = v;
    for (int i = 0; i < 3; ++i) fields_[i].SetValue(v[i]);
}

void SGGUIVector3Widget::Draw() {
    ImGui::PushID(this);  // several rows of one panel share the names X, Y and Z
    for (int i = 0; i < 3; ++i) {
        if (i) ImGui::SameLine();
        if (fields_[i].Draw()) {
            vector[i] = fields_[i].value;
            if (onChanged) onChanged(vector);
        }
    }
    ImGui::PopID();
}
