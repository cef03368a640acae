/*
 * Numbers materials as they are made and builds the preset for lines.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {

uint64_t Material::Ticket::next() {
    static std::atomic<uint64_t> made{0};
    // Atomic, so materials made on different threads never share a number.
    return ++made;
}

Material Material::line(glm::vec4 color) {
    Material m(color, Shading::Unlit);
    m.name = "Line";
    m.fog = false;
    m.doubleSided = true;
    // Alpha 0.5 moves the line to the blended group; 1 leaves it opaque.
    if (color.a < 1) m.blend = BlendMode::Alpha;
    return m;
}

}  // namespace engine
