/*
 * Builds simple solids and flat shapes around the origin. All but the sphere go through Builder,
 * which gives each triangle its own three vertices so that edges stay sharp. The sphere shares
 * vertices between faces to get smooth normals, and orders its own triangles.
 */
#include "engine/render/MeshPrimitives.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Collects flat faces. In a left-handed world a face seen counter-clockwise from outside has
// cross(b - a, c - a) pointing inwards, so each triangle is ordered against its outward normal
// here rather than trusting every call site to get the order right.
class Builder {
public:
    // The normal must point out of the solid, as it decides both lighting and winding. If b and c
    // are swapped their texture coordinates go with them, or the picture would be mirrored within
    // the triangle.
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec2 ua = {0, 0},
                  glm::vec2 ub = {1, 0}, glm::vec2 uc = {0, 1}) {
        if (glm::dot(glm::cross(b - a, c - a), normal) > 0) {
            std::swap(b, c);
            std::swap(ub, uc);
        }
        // Indices start at the current vertex count, so triangles can be added in any order.
        auto base = uint32_t(vertices.size());
        vertices.push_back({a, normal, ua, glm::vec4(1)});
        vertices.push_back({b, normal, ub, glm::vec4(1)});
        vertices.push_back({c, normal, uc, glm::vec4(1)});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    // Corners in order around the quad.
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        // Split along the diagonal from a to c. The corners must go around the quad, in either
        // direction; a crossed order would give overlapping triangles.
        triangle(a, b, c, normal, {0, 0}, {1, 0}, {1, 1});
        triangle(a, c, d, normal, {0, 0}, {1, 1}, {0, 1});
    }
    std::shared_ptr<Mesh> finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Moves the arrays out, so a builder is good for one mesh.
        mesh->set(std::move(vertices), std::move(indices));
        return mesh;
    }
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// The hint only has to lie on the outer side of the face; the exact direction comes from the cross
// product.
glm::vec3 faceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outwardHint) {
    glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    return glm::dot(n, outwardHint) < 0 ? -n : n;
}

}  // namespace

// Six quads of two triangles each give 36 vertices and 36 indices.
std::shared_ptr<Mesh> MeshPrimitives::box(const glm::vec3& size) {
    glm::vec3 h = size * 0.5f;
    Builder b;
    b.quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
    b.quad({h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {0, 0, 1});
    b.quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-1, 0, 0});
    b.quad({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {1, 0, 0});
    b.quad({-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 1, 0});
    b.quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, -1, 0});
    return b.finish("Box");
}

std::shared_ptr<Mesh> MeshPrimitives::wedge(const glm::vec3& size) {
    glm::vec3 h = size * 0.5f;
    Builder b;
    glm::vec3 lowL{-h.x, -h.y, -h.z}, lowR{h.x, -h.y, -h.z};
    glm::vec3 backBL{-h.x, -h.y, h.z}, backBR{h.x, -h.y, h.z};
    glm::vec3 topL{-h.x, h.y, h.z}, topR{h.x, h.y, h.z};
    b.quad(lowL, lowR, backBR, backBL, {0, -1, 0});
    b.quad(backBL, backBR, topR, topL, {0, 0, 1});
    // For size (2, 2, 2) the cross product is (0, -4, 4), which points into the solid. The hint
    // turns it round to about (0, 0.71, -0.71).
    b.quad(lowL, lowR, topR, topL, faceNormal(lowL, lowR, topR, {0, 1, -1}));
    b.triangle(lowL, backBL, topL, {-1, 0, 0});
    b.triangle(lowR, backBR, topR, {1, 0, 0});
    return b.finish("Wedge");
}

std::shared_ptr<Mesh> MeshPrimitives::cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float hy = height * 0.5f;
    Builder b;
    auto rim = [&](int i, float y) {
        // The modulo makes the last point identical to the first; computing it from the full turn
        // could leave a hairline gap from rounding.
        float a = glm::two_pi<float>() * float(i % segments) / float(segments);
        return glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius);
    };
    for (int i = 0; i < segments; ++i) {
        glm::vec3 b0 = rim(i, -hy), b1 = rim(i + 1, -hy), t1 = rim(i + 1, hy), t0 = rim(i, hy);
        // The middle of the chord gives the direction in which this flat side faces.
        glm::vec3 mid = (b0 + b1) * 0.5f;
        b.quad(b0, b1, t1, t0, glm::normalize(glm::vec3(mid.x, 0, mid.z)));
        b.triangle({0, hy, 0}, t0, t1, {0, 1, 0}, {0.5f, 0.5f}, {0, 0}, {1, 0});
        b.triangle({0, -hy, 0}, b1, b0, {0, -1, 0}, {0.5f, 0.5f}, {0, 0}, {1, 0});
    }
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::halfPipe(float radius, float thickness, float length, int segments) {
    segments = std::max(segments, 2);
    float outer = radius + thickness;
    float hz = length * 0.5f;
    // The channel's bounding box is centred: the rim tops sit at +outer/2, the outer bottom at -outer/2.
    float yOffset = outer * 0.5f;
    auto at = [&](float r, int i, float z) {
        // Angles run from pi to two pi, the lower half of the circle: i = 0 is the left rim and i
        // = segments the right one. With radius 1 and thickness 0.2, yOffset is 0.6, so y runs
        // from -0.6 at the bottom to 0.6 at the rims.
        float a = glm::pi<float>() + glm::pi<float>() * float(i) / float(segments);
        return glm::vec3(std::cos(a) * r, std::sin(a) * r + yOffset, z);
    };
    Builder b;
    for (int i = 0; i < segments; ++i) {
        glm::vec3 i0 = at(radius, i, -hz), i1 = at(radius, i + 1, -hz);
        glm::vec3 i1f = at(radius, i + 1, hz), i0f = at(radius, i, hz);
        glm::vec3 mid = (i0 + i1) * 0.5f;
        // The offset is taken off again to measure from the pipe's axis, not from the centre of
        // the box.
        glm::vec3 inward = glm::normalize(glm::vec3(-mid.x, -(mid.y - yOffset), 0));
        b.quad(i0, i1, i1f, i0f, inward);
        glm::vec3 o0 = at(outer, i, -hz), o1 = at(outer, i + 1, -hz);
        glm::vec3 o1f = at(outer, i + 1, hz), o0f = at(outer, i, hz);
        b.quad(o0, o1, o1f, o0f, -inward);
        // The two ends between inner and outer wall are closed piece by piece, along with the
        // walls.
        b.quad(i0, i1, o1, o0, {0, 0, -1});
        b.quad(i0f, i1f, o1f, o0f, {0, 0, 1});
    }
    // The first and last angle are the two rims, closed with a strip facing up.
    for (int side : {0, segments}) {
        glm::vec3 a = at(radius, side, -hz), c = at(outer, side, -hz);
        glm::vec3 af = at(radius, side, hz), cf = at(outer, side, hz);
        b.quad(a, c, cf, af, {0, 1, 0});
    }
    return b.finish("HalfPipe");
}

std::shared_ptr<Mesh> MeshPrimitives::quad(float width, float height) {
    float hx = width * 0.5f, hy = height * 0.5f;
    Builder b;
    // Faces towards -z; with culling on it is not seen from behind.
    b.quad({-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}, {0, 0, -1});
    return b.finish("Quad");
}

std::shared_ptr<Mesh> MeshPrimitives::plane(float width, float depth) {
    float hx = width * 0.5f, hz = depth * 0.5f;
    Builder b;
    b.quad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0});
    return b.finish("Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings);
        float phi = glm::pi<float>() * v;
        // One column more than there are segments: the last lies on the first but has u = 1
        // instead of 0, so a texture wraps without running backwards in the final strip.
        for (int s = 0; s <= segments; ++s) {
            float u = float(s) / float(segments);
            float theta = glm::two_pi<float>() * u;
            // The unit normal doubles as the position. Rows run from the bottom pole (y = -1) to
            // the top.
            glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            vertices.push_back({n * radius, n, {u, v}, glm::vec4(1)});
        }
    }
    uint32_t row = uint32_t(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // c is the vertex right above a. With 8 segments a row has 9 vertices, so ring 1,
            // segment 2 gives a = 11 and c = 20.
            uint32_t a = uint32_t(r) * row + uint32_t(s), c = a + row;
            // Skip the degenerate triangles at the poles so the count is honest.
            auto add = [&](uint32_t i0, uint32_t i1, uint32_t i2) {
                glm::vec3 p0 = vertices[i0].position, p1 = vertices[i1].position, p2 = vertices[i2].position;
                glm::vec3 cr = glm::cross(p1 - p0, p2 - p0);
                // A small limit instead of a test for zero, since the sine of pi is not exactly 0
                // in floats. With 16 segments and 8 rings at radius 1, 256 candidates lose 16 at
                // each pole, leaving 224.
                if (glm::dot(cr, cr) < 1e-12f) return;
                glm::vec3 centre = (p0 + p1 + p2) / 3.0f;
                // The sphere is centred on the origin, so the middle of a triangle also points
                // outwards and serves as the normal in the same winding test as in Builder.
                if (glm::dot(cr, centre) > 0) std::swap(i1, i2);
                indices.insert(indices.end(), {i0, i1, i2});
            };
            add(a, a + 1, c + 1);
            add(a, c + 1, c);
        }
    }
    auto mesh = std::make_shared<Mesh>("Sphere");
    mesh->set(std::move(vertices), std::move(indices));
    return mesh;
}

}  // namespace engine
