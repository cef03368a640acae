#pragma once
// On props that get knocked over when the rider hits them (road signs, cones, bins): the
// hit switches off the prop's colliders, so the rider rides on through, and picks the side
// it falls to.
//
// The template names the colliders by path below the prop's root ("" is the root itself);
// a template that names none uses every box collider of the prop. Copies find their own
// colliders when they wake, since a copy's pointers would still point into the template.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
}

class SmashObstacle : public engine::ComponentT<SmashObstacle> {
public:
    static constexpr float hitRotLeft = 10.0f;
    static constexpr float hitRotRight = -10.0f;
    static constexpr float moveLeft = 0.03f;
    static constexpr float moveRight = -0.03f;
    static constexpr float moveUp = 0.01f;

    SmashObstacle() = default;
    // Settings only: the copy finds its own colliders.
    SmashObstacle(const SmashObstacle& other);

    bool beenHit = false;
    std::vector<engine::BoxCollider*> boxColliders;
    float hitRotationDirection = 0.0f;
    glm::vec3 hitDirection{0.0f};
    glm::vec3 hitPosition{0.0f};
    glm::vec3 hitRotation{0.0f};
    bool ShouldFlip = true;
    int Ignore = -1;  // index in boxColliders of a collider the hit leaves on; -1 for none

    std::vector<std::string> colliderPaths;  // template setting; empty: every box collider of the prop

    // Called by the rider's front probe with smash = true.
    void OnHit(bool smash);
    // Not called by the game.
    void OnStart(const std::vector<engine::BoxCollider*>& boxArray) { boxColliders = boxArray; }
    // A pooled prop taken for a new obstacle stands up again with its colliders on.
    void ResetHit();

protected:
    void awake() override;
};
