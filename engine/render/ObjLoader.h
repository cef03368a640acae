#pragma once
// Small Wavefront OBJ reader for our own authored models: v, vt, vn and f (triangles or
// convex polygons, fanned), with negative indices; groups, objects and materials are
// ignored. Faces are re-wound to our convention: when the file gives normals the winding
// follows them, otherwise corners must be listed counter-clockwise as seen from outside and flat
// normals are made.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Mesh.h"

namespace engine {

class ObjLoader {
public:
    // name is used in error texts ("file.obj line 12: ...").
    static Result<std::shared_ptr<Mesh>> parse(std::string_view text, std::string_view name);
    static Result<std::shared_ptr<Mesh>> load(const std::filesystem::path& file);
};

}  // namespace engine
