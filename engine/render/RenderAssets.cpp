/*
 * Turns resource paths into shared meshes and textures through two static caches keyed by the path
 * as given. A mesh request tries the cache, then the primitive names, then an .obj file; a texture
 * request goes from the cache straight to a .png. Failures are cached like successes, so a file
 * added after a failed request is not picked up until clearCache() runs.
 */
#include "engine/render/RenderAssets.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// std::less<> lets find() compare a string_view with the stored keys, so a cache hit builds no
// std::string.
template <typename T>
using Cache = std::map<std::string, Result<std::shared_ptr<T>>, std::less<>>;

Cache<Mesh>& meshes() {
    static Cache<Mesh> c;
    return c;
}
Cache<Texture>& textures() {
    static Cache<Texture> c;
    return c;
}

// Null means the name is not a primitive, which sends mesh() on to the model files.
// isPrimitiveName() repeats these names, so a change here must be made there too.
std::shared_ptr<Mesh> primitive(std::string_view name) {
    if (name == "box" || name == "cube") return MeshPrimitives::box();
    if (name == "wedge" || name == "ramp") return MeshPrimitives::wedge();
    if (name == "cylinder") return MeshPrimitives::cylinder();
    if (name == "halfpipe" || name == "halfPipe") return MeshPrimitives::halfPipe();
    if (name == "quad") return MeshPrimitives::quad();
    if (name == "plane") return MeshPrimitives::plane();
    if (name == "sphere") return MeshPrimitives::sphere();
    return nullptr;
}

}  // namespace

bool RenderAssets::isPrimitiveName(std::string_view name) {
    for (std::string_view p : {"box", "cube", "wedge", "ramp", "cylinder", "halfpipe", "halfPipe", "quad", "plane", "sphere"})
        if (name == p) return true;
    return false;
}

Result<std::shared_ptr<Mesh>> RenderAssets::mesh(std::string_view path) {
    if (auto it = meshes().find(path); it != meshes().end()) return it->second;
    Result<std::shared_ptr<Mesh>> result = Result<std::shared_ptr<Mesh>>::failure("");
    // Primitives are tried first, so a model file whose path equals a primitive's name cannot be
    // reached by that path.
    if (auto p = primitive(path)) {
        result = p;
    } else if (auto file = Resources::resolve(path, {".obj"}); !file) {
        result = Result<std::shared_ptr<Mesh>>::failure("no model '" + std::string(path) + "' (not a primitive, no .obj under " +
                                                        Resources::root().string() + ")");
    } else {
        result = ObjLoader::load(*file);
    }
    if (!result) Log::error("RenderAssets: " + result.error());
    meshes().emplace(std::string(path), result);
    return result;
}

Result<std::shared_ptr<Texture>> RenderAssets::texture(std::string_view path) {
    if (auto it = textures().find(path); it != textures().end()) return it->second;
    Result<std::shared_ptr<Texture>> result = Result<std::shared_ptr<Texture>>::failure("");
    if (auto file = Resources::resolve(path, {".png"}); !file) result = Result<std::shared_ptr<Texture>>::failure(file.error());
    else result = Texture::loadPng(*file);
    if (!result) Log::error("RenderAssets: " + result.error());
    textures().emplace(std::string(path), result);
    return result;
}

// Drops the caches' own references. Meshes and textures still held elsewhere live on, and the next
// request for a path makes a separate new object.
void RenderAssets::clearCache() {
    meshes().clear();
    textures().clear();
}

}  // namespace engine
