#pragma once
// What a ray cast found: where, facing which way, how far along the ray, and which collider.
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;    // the collider's object's transform
    GameObject* gameObject = nullptr;  // the collider's object
};

}  // namespace engine
