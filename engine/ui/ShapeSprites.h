#pragma once
// White shapes made in code for panels and buttons, tinted by the images that show them: the
// game ships no UI art, and round corners are most of what it needs.
#include <memory>

#include "engine/ui/Sprite.h"

namespace engine::ui {

class ShapeSprites {
public:
    // A rounded square `size` pixels wide, sliced at its corners so it stretches to any panel.
    static std::shared_ptr<Sprite> roundedRect(int size = 64, float radius = 24);
    static std::shared_ptr<Sprite> disc(int size = 64);
};

}  // namespace engine::ui
