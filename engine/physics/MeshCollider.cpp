#include "engine/physics/MeshCollider.h"

#include <map>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ObjLoader.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const TriangleMesh>, std::less<>>& cache() {
    static auto* m = new std::map<std::string, std::shared_ptr<const TriangleMesh>, std::less<>>();
    return *m;
}

std::shared_ptr<Mesh> primitive(std::string_view name) {
    if (name == "box") return MeshPrimitives::box();
    if (name == "wedge") return MeshPrimitives::wedge();
    if (name == "cylinder") return MeshPrimitives::cylinder();
    if (name == "halfPipe") return MeshPrimitives::halfPipe();
    if (name == "quad") return MeshPrimitives::quad();
    if (name == "plane") return MeshPrimitives::plane();
    if (name == "sphere") return MeshPrimitives::sphere();
    return nullptr;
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
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return TriangleMesh::create(mesh.name(), std::move(positions), std::move(indices));
}

Result<std::shared_ptr<const TriangleMesh>> MeshCollider::load(std::string_view nameOrPath, const glm::vec3& scale) {
    using R = Result<std::shared_ptr<const TriangleMesh>>;
    const std::string key = std::string(nameOrPath) + "|" + std::to_string(scale.x) + "," +
                            std::to_string(scale.y) + "," + std::to_string(scale.z);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    std::shared_ptr<Mesh> mesh = primitive(nameOrPath);
    if (!mesh) {
        auto file = Resources::resolve(nameOrPath, {".obj"});
        if (!file)
            return R::failure("MeshCollider: no primitive or model named '" + std::string(nameOrPath) + "': " +
                              file.error());
        auto loaded = ObjLoader::load(*file);
        if (!loaded) return R::failure("MeshCollider: " + loaded.error());
        mesh = *loaded;
    }
    auto made = fromMesh(*mesh, scale);
    if (made) cache().emplace(key, *made);
    return made;
}

void MeshCollider::clearCache() { cache().clear(); }

}  // namespace engine
