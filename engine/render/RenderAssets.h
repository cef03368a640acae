#pragma once
// Meshes and textures by resource path, loaded once and shared. A mesh path is either a
// primitive's name ("box", "wedge"/"ramp", "cylinder", "halfpipe", "quad", "plane",
// "sphere": unit-sized) or an OBJ model under the resource folder ("Obstacles/Bus", .obj
// optional). Errors name the path and are logged once per failing path.
#include <memory>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class Mesh;
class Texture;

class RenderAssets {
public:
    static Result<std::shared_ptr<Mesh>> mesh(std::string_view path);
    static Result<std::shared_ptr<Texture>> texture(std::string_view path);
    static bool isPrimitiveName(std::string_view name);
    static void clearCache();
};

}  // namespace engine
