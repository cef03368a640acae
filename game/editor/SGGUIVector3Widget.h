#pragma once
// Three number fields (X, Y, Z) on one row; an Enter in any of them commits that component.
#include <functional>

#include <glm/vec3.hpp>

#include "game/editor/SGGUIFloatWidget.h"

class SGGUIVector3Widget {
public:
    SGGUIVector3Widget();
    void SetVector(const glm::vec3& v);
    // Lays out the row; calls onChanged with the new vector when a component is committed.
    void Draw();
    glm::vec3 vector{0};
    std::function<void(const glm::vec3&)> onChanged;

private:
    SGGUIFloatWidget fields_[3];
};
