#pragma once
// Cycles its image through a list of sprites, one every loopTime seconds of real time (it
// keeps going while the game's clock is slowed or stopped). Needs at least one sprite.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Sprite;
}  // namespace engine::ui

class ImageLooper : public engine::ComponentT<ImageLooper> {
public:
    std::vector<std::shared_ptr<engine::ui::Sprite>> toLoop;
    engine::ui::Image* thisImage = nullptr;
    float loopTime = 1.0f;
    float currentTime = 0.0f;
    int32_t index = 0;

protected:
    void onEnable() override;
    void update() override;
};
