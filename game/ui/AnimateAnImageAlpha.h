#pragma once
// Gives an image the alpha that an animation clip on the template drives into `alpha`.
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

class AnimateAnImageAlpha : public engine::ComponentT<AnimateAnImageAlpha> {
public:
    engine::ui::Image* image = nullptr;
    float alpha = 1.0f;

protected:
    void update() override;
};
