#pragma once
// Drives a material's texture offset from the object's own local x and y, so an animation
// that moves the object scrolls the texture instead.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class UVScroll : public engine::ComponentT<UVScroll> {
public:
    std::shared_ptr<engine::Material> material;

protected:
    void update() override;
};
