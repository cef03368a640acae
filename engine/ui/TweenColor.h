/*
 * begin() aims the object's colour tween at a target and plays it; each update then blends from
 * and to and writes the result through setValue().
 */
#pragma once
// Blends a graphic's colour, alpha included.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenColor : public Tweener {
public:
    TweenColor() = default;
    TweenColor(const TweenColor&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenColor>(*this); }

    static TweenColor* begin(GameObject& object, float duration, glm::vec4 color);
    glm::vec4 value() const;
    void setValue(glm::vec4 c);

    // Opaque white, the same as value() reports for an object without a Graphic.
    glm::vec4 from{1.0f};
    glm::vec4 to{1.0f};

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
