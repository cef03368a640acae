#pragma once
// The primitive shapes templates are built from. Every shape is centred on its bounding box
// at the origin, faces point outwards, and faces are flat-shaded (one normal per face) except
// the sphere, to keep the low-poly look. Winding is counter-clockwise seen from outside in
// our left-handed world, which is what the renderer culls against.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshPrimitives {
public:
    static std::shared_ptr<Mesh> box(const glm::vec3& size = glm::vec3(1));
    // A ramp: bottom at -y, low edge at -z, rising to the full height at +z.
    static std::shared_ptr<Mesh> wedge(const glm::vec3& size = glm::vec3(1));
    // Axis along y. segments >= 3.
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1, int segments = 16);
    // A U-shaped channel along z, open to +y: inner radius, wall thickness, length.
    static std::shared_ptr<Mesh> halfPipe(float radius = 2, float thickness = 0.25f, float length = 4,
                                          int segments = 12);
    // Upright quad in the x-y plane, facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> quad(float width = 1, float height = 1);
    // Ground plane in the x-z plane, facing +y.
    static std::shared_ptr<Mesh> plane(float width = 1, float depth = 1);
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 8);
};

}  // namespace engine
