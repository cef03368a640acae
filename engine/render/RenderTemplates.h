#pragma once
// Template component types of the renderer:
//   { "type": "MeshRenderer",
//     "mesh": "box" | "Obstacles/Bus" | { "primitive": "cylinder", "radius": 0.5, "height": 1, "segments": 16 },
//     "material": { "color": "#D7263D", "texture": "Env/Road", "shading": "lit" | "unlit",
//                   "blend": "opaque" | "alpha" | "additive", "fog": true, "doubleSided": false,
//                   "depthTest": true, "textureScale": [1, 1], "textureOffset": [0, 0], "renderQueue": 0 } }
//   { "type": "Camera", "fieldOfView": 60, "near": 0.3, "far": 1000, "orthographic": false,
//     "size": 5, "depth": 0, "clear": "color" | "depth" | "nothing", "background": "#6FB7E9",
//     "viewport": [0, 0, 1, 1], "cullingMask": 4294967295 }
// Primitive parameters: box/wedge "size" [x,y,z]; cylinder "radius" "height" "segments";
// halfpipe "radius" "thickness" "length" "segments"; quad "width" "height"; plane "width"
// "depth"; sphere "radius" "segments" "rings".
// A material read from a template is shared by every copy of that template.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"

namespace engine {

class Material;
class Mesh;

class RenderTemplates {
public:
    static void registerTypes();
    // Exposed for loaders of other types that carry a material or mesh (particles, UI models).
    static Result<std::shared_ptr<Material>> readMaterial(const nlohmann::json& json);
    static Result<std::shared_ptr<Mesh>> readMesh(const nlohmann::json& json);
};

}  // namespace engine
