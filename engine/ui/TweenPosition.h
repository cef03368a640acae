#pragma once
// Moves an object's local position (or its world position) from one point to another.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenPosition : public Tweener {
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenPosition>(*this); }

    // From the current position to `position` over `duration` seconds.
    static TweenPosition* begin(GameObject& object, float duration, glm::vec3 position, bool worldSpace = false);
    glm::vec3 value() const;
    void setValue(glm::vec3 v);

    glm::vec3 from{};
    glm::vec3 to{};
    bool worldSpace = false;

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
