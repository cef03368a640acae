#include "engine/render/Material.h"

namespace engine {

Material Material::line(glm::vec4 color) {
    Material m(color, Shading::Unlit);
    m.name = "Line";
    m.fog = false;
    m.doubleSided = true;
    if (color.a < 1) m.blend = BlendMode::Alpha;
    return m;
}

}  // namespace engine
