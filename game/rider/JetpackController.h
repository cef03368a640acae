#pragma once
// The jetpack worn while the double jump runs, with its two flames fired on an air jump. It
// is made from the resource "Powerups/Jetpack"; when that cannot be made the double jump
// still works, only without the model and flames.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class JetpackController : public engine::ComponentT<JetpackController> {
public:
    static constexpr const char* JetpackResource = "Powerups/Jetpack";

    // --- set on the model (any may be none) ---
    engine::Transform* JetpackBone = nullptr;
    engine::GameObject* Cape = nullptr;
    // A template names the bone and cape by their paths under the model, because a pointer
    // copied with the model would still point into the template; waking looks them up.
    std::string JetpackBonePath;
    std::string CapePath;
    // --- set by Setup ---
    engine::ParticleSystem* leftFlame = nullptr;
    engine::ParticleSystem* rightFlame = nullptr;
    engine::GameObject* Jetpack = nullptr;
    bool isActive = false;

    void Setup(engine::Transform* rider);
    void ShowJetpack();
    void HideJetpack();
    void Jump();
    // The jetpack goes with the character model; only the references are dropped.
    void Cleanup();
    bool IsActive() const { return isActive; }

protected:
    void awake() override;
};
