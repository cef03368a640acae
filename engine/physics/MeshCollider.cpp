/*
 * Converts drawable meshes into collision triangle meshes and caches them by mesh id and version,
 * so repeated requests share one tree.
 */
#include "engine/physics/MeshCollider.h"

#include <map>
#include <compare>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
struct Key {
    uint64_t id, version;
    auto operator<=>(const Key&) const = default;
};
std::map<Key, std::shared_ptr<const TriangleMesh>>& cache() {
    static auto* m = new std::map<Key, std::shared_ptr<const TriangleMesh>>();
    return *m;
}
}  // namespace

Result<std::shared_ptr<const TriangleMesh>> MeshCollider::fromMesh(const Mesh& mesh, const glm::vec3& scale) {
    using R = Result<std::shared_ptr<const TriangleMesh>>;
    if (mesh.topology() != Topology::Triangles)
        return R::failure("MeshCollider: mesh '" + mesh.name() + "' is made of lines, not triangles");
    std::vector<glm::vec3> positions;
    positions.reserve(mesh.vertices().size());
    for (const Vertex& v : mesh.vertices()) positions.push_back(v.position * scale);
    std::vector<uint32_t> indices = mesh.indices();
    // Swapping two corners reverses the winding: 0,1,2 becomes 0,2,1. Rays skip back faces, so the
    // order decides which side can be hit.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return TriangleMesh::create(mesh.name(), std::move(positions), std::move(indices));
}

Result<std::shared_ptr<const TriangleMesh>> MeshCollider::shared(const Mesh& mesh) {
    const Key key{mesh.id(), mesh.version()};
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    auto made = fromMesh(mesh);
    // Only successes are kept, so a failed mesh is tried again next time. An edited mesh gets a
    // new key; the entry for its old version stays until clearCache.
    if (made) cache().emplace(key, *made);
    return made;
}

void MeshCollider::clearCache() { cache().clear(); }

}  // namespace engine
