#pragma once
// CPU-side mesh: what the renderer uploads and what the editor counts. The GPU copy is the
// renderer's business; it re-uploads whenever version() changes, so a mesh edited in place
// (debug lines, particles) only needs its setters called.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

enum class Topology { Triangles, Lines };

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh", Topology topology = Topology::Triangles);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    Topology topology() const { return topology_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
    // In-place edits for meshes rebuilt every frame: no allocation once capacity is reached.
    std::vector<Vertex>& editVertices() { ++version_; return vertices_; }
    std::vector<uint32_t>& editIndices() { ++version_; return indices_; }
    void clear();

    // Triangles for a triangle mesh, 0 for lines (the editor shows this figure).
    size_t triangleCount() const;
    // Cached until the mesh changes.
    const Aabb& bounds() const;

private:
    std::string name_;
    Topology topology_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    mutable Aabb bounds_;
    mutable uint64_t boundsVersion_ = 0;
};

}  // namespace engine
