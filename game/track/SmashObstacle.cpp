/*
 * Waking fills boxColliders, a hit disables those boxes and picks the side to fall to, and a reset
 * enables them again. The three share that one list, so a hit while it is empty leaves the
 * colliders alone.
 */
#include "game/track/SmashObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"

// A new setting must be added to this list, or copies start with its default.
SmashObstacle::SmashObstacle(const SmashObstacle& other)
    : engine::ComponentT<SmashObstacle>(other),
      hitRotationDirection(other.hitRotationDirection),
      ShouldFlip(other.ShouldFlip),
      Ignore(other.Ignore),
      colliderPaths(other.colliderPaths) {}

void SmashObstacle::awake() {
    boxColliders.clear();
    if (colliderPaths.empty()) {
        gameObject().getComponentsInChildren<engine::BoxCollider>(boxColliders, true);
        return;
    }
    for (const std::string& path : colliderPaths) {
        engine::Transform* t = path.empty() ? &transform() : transform().find(path);
        engine::BoxCollider* box = t ? t->gameObject().getComponent<engine::BoxCollider>() : nullptr;
        if (!box) {
            engine::Log::warning("SmashObstacle on \"" + gameObject().name() + "\": no box collider at \"" + path +
                                 "\"; the hit leaves it alone");
            continue;
        }
        // Ignore counts the boxes found, not the paths: if the second of three paths has no box,
        // the third box gets index 1.
        boxColliders.push_back(box);
    }
}

void SmashObstacle::OnHit(bool smash) {
    beenHit = true;
    for (size_t i = 0; i < boxColliders.size(); ++i) {
        if (static_cast<int>(i) != Ignore && boxColliders[i]) boxColliders[i]->setEnabled(false);
    }
    if (!smash || !ShouldFlip) return;
    const glm::vec3 left(-1.0f, 0.0f, 0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Two chances in three to fall to the left.
    if (static_cast<int>(engine::Random::value() * 3.0f) < 2) {
        hitRotationDirection = hitRotLeft;
        hitDirection = left * moveLeft + up * moveUp;
    } else {
        hitRotationDirection = hitRotRight;
        // moveRight is negative, so left * -0.03 points to x = +0.03.
        hitDirection = left * moveRight + up * moveUp;
    }
}

// hitDirection and hitRotationDirection keep the last hit's values.
void SmashObstacle::ResetHit() {
    beenHit = false;
    for (engine::BoxCollider* box : boxColliders) {
        if (box) box->setEnabled(true);
    }
}
