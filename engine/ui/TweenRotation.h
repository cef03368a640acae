#pragma once
// Turns an object (local Euler angles in degrees, blended per axis so a tween from 0 to 360 makes a full turn).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenRotation : public Tweener {
public:
    TweenRotation() = default;
    TweenRotation(const TweenRotation&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenRotation>(*this); }

    static TweenRotation* begin(GameObject& object, float duration, glm::vec3 eulerDegrees);
    glm::vec3 value() const;
    void setValue(glm::vec3 eulerDegrees);

    glm::vec3 from{};
    glm::vec3 to{};

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
