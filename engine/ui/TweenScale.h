#pragma once
// Scales an object (its local scale) from one size to another.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenScale : public Tweener {
public:
    TweenScale() = default;
    TweenScale(const TweenScale&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenScale>(*this); }

    static TweenScale* begin(GameObject& object, float duration, glm::vec3 scale);
    glm::vec3 value() const;
    void setValue(glm::vec3 v);

    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
