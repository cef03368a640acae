#include "game/rider/RiderTemplateTypes.h"

#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/JetpackParticles.h"

namespace {

using Json = nlohmann::json;
using engine::Status;

Status OnlyFields(const Json& j, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : j.items()) {
        bool ok = key == "type";
        for (const char* k : known) ok = ok || key == k;
        if (!ok) return Status::failure("unknown field '" + key + "'");
    }
    return engine::success();
}

// A child of the model named by its path ("Rig/Body/Torso"); absent means none.
Status ReadPath(const Json& j, const char* field, std::string& out) {
    auto it = j.find(field);
    if (it == j.end()) return engine::success();
    if (!it->is_string() || it->get<std::string>().empty() || it->get<std::string>().front() == '/')
        return Status::failure(std::string("field '") + field + "' must be a child's path such as \"Rig/Body\"");
    out = it->get<std::string>();
    return engine::success();
}

Status LoadJetpackController(engine::GameObject& o, const Json& j) {
    auto component = std::make_unique<JetpackController>();
    for (const Status& s : {OnlyFields(j, {"JetpackBone", "Cape"}), ReadPath(j, "JetpackBone", component->JetpackBonePath),
                            ReadPath(j, "Cape", component->CapePath)})
        if (!s) return s;
    // The paths are set before the component joins the object: an active object wakes it at
    // once, and waking looks them up.
    o.addComponent(std::move(component));
    return engine::success();
}

}  // namespace

void RiderTemplateTypes::Register() {
    engine::ParticleSystem::registerTemplateTypes();  // the grind's sparks, the splash, the jetpack's flames
    AnimationSpeed::RegisterTemplateType();
    // No fields: the primitive riders carry the board gear's logic without helmet models to hang.
    engine::TemplateRegistry::registerComponent("HelmetController", [](engine::GameObject& o, const Json& j) {
        if (Status s = OnlyFields(j, {}); !s) return s;
        o.addComponent<HelmetController>();
        return engine::success();
    });
    engine::TemplateRegistry::registerComponent("JetpackController", LoadJetpackController);
    // The flames are the pack's children "LeftFlame" and "RightFlame", found when it wakes.
    engine::TemplateRegistry::registerComponent("JetpackParticles", [](engine::GameObject& o, const Json& j) {
        if (Status s = OnlyFields(j, {}); !s) return s;
        o.addComponent<JetpackParticles>();
        return engine::success();
    });
}
