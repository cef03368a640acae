#pragma once
// Slides a UI element by its anchored position (screens and panels sliding in and out).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {

class TweenAnchoredPosition : public Tweener {
public:
    TweenAnchoredPosition() = default;
    TweenAnchoredPosition(const TweenAnchoredPosition&) = default;
    std::unique_ptr<Component> clone() const override { return std::make_unique<TweenAnchoredPosition>(*this); }

    static TweenAnchoredPosition* begin(GameObject& object, float duration, glm::vec2 position);
    glm::vec2 value() const;
    void setValue(glm::vec2 v);

    glm::vec2 from{};
    glm::vec2 to{};

protected:
    void onUpdate(float factor, bool finished) override;
};

}  // namespace engine::ui
