#pragma once
// Fades a panel (its canvas group) or, without one, a single graphic.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenAlpha : public Tweener {
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenAlpha>(*this); }

    static TweenAlpha* begin(GameObject& object, float duration, float alpha);
    float value() const;
    void setValue(float alpha);

    float from = 1.0f;
    float to = 1.0f;

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
