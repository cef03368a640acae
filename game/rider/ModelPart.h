#pragma once
// A part of a character model that its gear names by path in the model's template
// ("Rig/Body/Torso/JetpackBone"). Looked up on each copy of the model, so gear never points
// into the template; a path the model lacks is logged with the gear, the model and the field.
#include <string>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

class ModelPart {
public:
    static engine::Transform* Find(const engine::Component& gear, const char* gearName, const std::string& path,
                                   const char* field);
    // The same, for a part shown and hidden as a whole (a hat, a cape).
    static engine::GameObject* FindObject(const engine::Component& gear, const char* gearName, const std::string& path,
                                          const char* field);
};
