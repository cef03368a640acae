#pragma once
// Object trees described in JSON, the form every authored model and prefab takes:
//   { "name": "Bus", "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//     "layer": 13, "tag": "Wall", "active": true,
//     "components": [ { "type": "BoxCollider", "size": [2,3,8] } ],
//     "children": [ { "name": "Wheel", ... } ] }
// Component types are registered by the engine parts and the game that own them. Every error
// names the source, the object's path in the tree and the field.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Result.h"

namespace engine {

class TemplateRegistry {
public:
    // Adds the component described by `json` to `object`; an error text names the field.
    using Loader = std::function<Status(GameObject& object, const nlohmann::json& json)>;

    // Registering a type twice replaces the loader (tests swap in their own).
    static void registerComponent(std::string type, Loader loader);
    static bool hasComponent(std::string_view type);

    // Builds a prototype tree: inactive, marked as an asset. `source` names the file in errors.
    static Result<GameObject*> build(const nlohmann::json& json, std::string_view source);
    // Builds a live tree in the current scene.
    static Result<GameObject*> instantiate(const nlohmann::json& json, std::string_view source,
                                           Transform* parent = nullptr);

    // Reads [x, y, z]; an error names the field.
    static Result<glm::vec3> readVec3(const nlohmann::json& json, std::string_view field, glm::vec3 fallback);
};

}  // namespace engine
