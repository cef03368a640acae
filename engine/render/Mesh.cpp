/*
 * Stores vertices and indices and raises the version on each change, which tells the renderer and
 * the bounds cache that their copies are stale.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <glm/common.hpp>

#include "engine/render/GpuReleaseQueue.h"

namespace engine {

namespace {
// Ids are not reused, so a new mesh cannot pick up the GL buffers of a dead one.
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string name, Topology topology)
    : name_(std::move(name)), topology_(topology), id_(nextMeshId++) {}

Mesh::~Mesh() { GpuReleaseQueue::post(GpuReleaseQueue::Kind::Mesh, id_); }

void Mesh::set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ++version_;
}

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
    ++version_;
}

size_t Mesh::triangleCount() const {
    return topology_ == Topology::Triangles ? indices_.size() / 3 : 0;
}

const Aabb& Mesh::bounds() const {
    // The cached version starts at 0 and the mesh's at 1, so the first call computes.
    if (boundsVersion_ == version_) return bounds_;
    glm::vec3 lo(0), hi(0);
    if (!vertices_.empty()) {
        // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a
        // zero-size box at the origin.
        lo = hi = vertices_.front().position;
        for (const auto& v : vertices_) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
    }
    bounds_ = Aabb::fromMinMax(lo, hi);
    boundsVersion_ = version_;
    return bounds_;
}

}  // namespace engine
