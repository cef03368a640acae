#pragma once
// Turns an object (local rotation, targets as Euler angles in degrees). By default it turns the
// short way round, so a camera at -10 degrees tweened to -12 doesn't spin a full turn through
// the 350 its angles read as; with perAxis the angles are blended one by one, for spins
// (0 to 360 is one whole turn).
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
    bool perAxis = false;

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
