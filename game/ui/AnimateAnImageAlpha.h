#pragma once
// Gives an image the alpha that an animation clip on the template drives into `alpha`
// (the clip's float curve "AnimateAnImageAlpha.alpha").
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

class AnimateAnImageAlpha : public engine::ComponentT<AnimateAnImageAlpha> {
public:
    engine::ui::Image* image = nullptr;
    float alpha = 1.0f;
    // A template names the image by its path below this object ("" is the object itself).
    std::string imagePath;

protected:
    void start() override;
    // After the frame's clips have posed, so the alpha drawn is this frame's.
    void lateUpdate() override;
};
