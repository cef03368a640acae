#pragma once
// How a control of the old immediate-mode screens draws its text and face: the few settings
// those screens' styles carried.
#include <glm/vec4.hpp>

struct GUIStyle {
    glm::vec4 textColor{1.0f};
    glm::vec4 background{0.0f};  // transparent: text only
    glm::vec4 hoverBackground{0.0f};
    float fontScale = 1.0f;
};
