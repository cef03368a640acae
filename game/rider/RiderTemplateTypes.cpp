#include "game/rider/RiderTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/HelmetController.h"

void RiderTemplateTypes::Register() {
    engine::ParticleSystem::registerTemplateTypes();  // the grind's sparks and the splash
    AnimationSpeed::RegisterTemplateType();
    // No fields: a bone or hat given by reference would point into the template itself once
    // the model is copied, so the primitive riders carry the gear's logic without its hangers.
    engine::TemplateRegistry::registerComponent("HelmetController", [](engine::GameObject& o, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items())
            if (key != "type") return engine::Status::failure("unknown field '" + key + "'");
        o.addComponent<HelmetController>();
        return engine::success();
    });
}
