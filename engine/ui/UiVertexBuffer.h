#pragma once
// The triangles a UI graphic emits, in its own local space (canvas units). A graphic that
// draws from more than one texture (text with inline sprites) starts a new segment for each.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::ui {

struct UiVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

class UiVertexBuffer {
public:
    struct Segment {
        std::shared_ptr<Texture> texture;  // nullptr: the graphic's main texture
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void clear();
    // Following triangles sample this texture (nullptr: the graphic's main texture).
    void setTexture(std::shared_ptr<Texture> texture);
    uint32_t addVertex(const UiVertex& v);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void addQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    // An axis-aligned quad with a UV rectangle (u0, v0) bottom-left to (u1, v1) top-right.
    void addRect(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Segment>& segments() const { return segments_; }
    bool empty() const { return indices_.empty(); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Segment> segments_;
};

}  // namespace engine::ui
