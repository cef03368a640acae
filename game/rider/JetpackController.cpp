/*
 * Creates a hidden jetpack model, swaps it with the cape while active and plays its flames on
 * request. Setup reads the bone that awake looks up, so it has to run after it. The other methods
 * check each pointer, so they also work when Setup made nothing.
 */
#include "game/rider/JetpackController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/JetpackParticles.h"
#include "game/rider/ModelPart.h"

void JetpackController::awake() {
    if (!JetpackBonePath.empty())
        JetpackBone = ModelPart::Find(*this, "JetpackController", JetpackBonePath, "JetpackBone");
    if (!CapePath.empty()) Cape = ModelPart::FindObject(*this, "JetpackController", CapePath, "Cape");
}

void JetpackController::Setup(engine::Transform*) {
    engine::GameObject* prototype = engine::Resources::loadTemplate(JetpackResource);
    Jetpack = prototype ? engine::GameObject::instantiate(*prototype) : nullptr;
    if (!Jetpack) {
        engine::Log::error(std::string("JetpackController: no jetpack could be made from '") + JetpackResource +
                           "'; the double jump works without it");
        return;
    }
    // Without this component both flames keep their null pointers, and Jump then plays nothing.
    if (auto* flames = Jetpack->getComponent<JetpackParticles>()) {
        leftFlame = flames->LeftFlame;
        rightFlame = flames->RightFlame;
    }
    engine::Transform* parent = JetpackBone ? JetpackBone : &transform();
    Jetpack->transform().setParent(parent, false);
    Jetpack->transform().setLocalPosition({-0.037f, 0.149f, 0.0f});
    Jetpack->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Jetpack->setActive(false);
}

void JetpackController::ShowJetpack() {
    // Repeated calls change nothing. HideJetpack has no such guard, so it puts the cape back even
    // if the jetpack was not shown.
    if (isActive) return;
    isActive = true;
    if (Cape) Cape->setActive(false);
    if (Jetpack) Jetpack->setActive(true);
}

void JetpackController::HideJetpack() {
    isActive = false;
    if (Cape) Cape->setActive(true);
    if (Jetpack) Jetpack->setActive(false);
}

void JetpackController::Jump() {
    if (leftFlame) leftFlame->emitter().play();
    if (rightFlame) rightFlame->emitter().play();
}

void JetpackController::Cleanup() {
    // Setup parented the object under the model, so it is not destroyed here; later calls find
    // null and skip it.
    Jetpack = nullptr;
    leftFlame = nullptr;
    rightFlame = nullptr;
}
