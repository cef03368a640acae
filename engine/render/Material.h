#pragma once
// How a mesh is drawn. Plain data: components share one material between many renderers, so
// changing it recolours them all (pickups glowing together), and copying it makes a variant.
#include <glm/vec2.hpp>
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class Shading { Unlit, Lit };
enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    Material() = default;
    explicit Material(glm::vec4 color, Shading shading = Shading::Lit) : color(color), shading(shading) {}

    // Debug lines: unlit, not fogged, drawn over nothing special.
    static Material line(glm::vec4 color);

    std::string name = "Material";
    glm::vec4 color{1};
    std::shared_ptr<Texture> texture;
    glm::vec2 textureScale{1};
    glm::vec2 textureOffset{0};
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    bool fog = true;
    bool doubleSided = false;
    bool depthTest = true;
    // Within a camera, lower queues draw first; transparent materials always follow opaque ones.
    int renderQueue = 0;

    bool isTransparent() const { return blend != BlendMode::Opaque; }

    // Opaque draws are grouped by material in this order: the order the materials were made
    // (a copy is a new material), so a scene draws the same pixels on every run, where faces
    // of two materials meet at one depth, whatever addresses the materials got.
    uint64_t drawOrder() const { return ticket_.value; }

private:
    struct Ticket {
        uint64_t value = next();
        Ticket() = default;
        Ticket(const Ticket&) : value(next()) {}
        Ticket& operator=(const Ticket&) { return *this; }
        static uint64_t next();
    };
    Ticket ticket_;
};

}  // namespace engine
