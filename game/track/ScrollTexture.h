#pragma once
// Scrolls a renderer's texture along v at a steady rate (water, conveyor signs).
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

class ScrollTexture : public engine::ComponentT<ScrollTexture> {
public:
    float scrollSpeed = 50.0f;  // texture lengths per second, kept within one length
    float offset = 0.0f;
    engine::MeshRenderer* meshRenderer = nullptr;  // found on the object when not set

protected:
    void update() override;
};
