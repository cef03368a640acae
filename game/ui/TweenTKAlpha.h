#pragma once
// Fades one sprite or one label by its colour's alpha (decorations on the screen templates).
// The object's image is taken first, else its text; without either only the remembered
// colour changes.
#include <glm/vec4.hpp>

#include "engine/ui/Tweener.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class TweenTKAlpha : public engine::ui::Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    TweenTKAlpha() = default;
    TweenTKAlpha(const TweenTKAlpha& other) : engine::ui::Tweener(other), from(other.from), to(other.to) {}
    std::unique_ptr<engine::Component> clone() const override { return std::make_unique<TweenTKAlpha>(*this); }

    // From the current alpha, or from `from`, to `alpha` over `duration` seconds; 0 or less
    // jumps to the end and leaves the tweener disabled.
    static TweenTKAlpha* Begin(engine::GameObject& object, float duration, float alpha);
    static TweenTKAlpha* Begin(engine::GameObject& object, float duration, float from, float to);

    float alpha() const { return color_.a; }
    void setAlpha(float a);

protected:
    void awake() override;
    void onUpdate(float factor, bool finished) override;

private:
    void TakeTargets();
    engine::ui::Image* sprite_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    glm::vec4 color_{1.0f};
    bool taken_ = false;
};
