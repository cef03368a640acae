#include "game/rider/RiderTemplateTypes.h"

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/rider/AnimationSpeed.h"
#include "game/rider/HelmetController.h"
#include "game/rider/HelmetControllerFootballer.h"
#include "game/rider/JetpackController.h"
#include "game/rider/JetpackParticles.h"

namespace {

using Json = nlohmann::json;

// A child of the model named by its path ("Rig/Body"); absent means none.
void ReadPath(engine::TemplateFields& f, const char* field, std::string& out) {
    std::string path;
    f.text(field, path);
    if (!f.has(field) || !f.status) return;
    if (path.empty() || path.front() == '/') {
        f.fail(field, "must be a child's path such as \"Rig/Body\"");
        return;
    }
    out = std::move(path);
}

// Gear naming the bone it hangs on and the part it hides by their paths under the model.
template <typename T, typename Base>
engine::TemplateRegistry::Loader GearLoader(const char* bone, std::string Base::*bonePath, const char* hidden,
                                            std::string Base::*hiddenPath) {
    return [=](engine::GameObject& o, const Json& j) {
        auto component = std::make_unique<T>();
        engine::TemplateFields f{j};
        f.only({bone, hidden});
        ReadPath(f, bone, (*component).*bonePath);
        ReadPath(f, hidden, (*component).*hiddenPath);
        if (!f.status) return f.status;
        // The paths are set before the component joins the object: an active object wakes it
        // at once, and waking looks them up.
        o.addComponent(std::move(component));
        return engine::success();
    };
}

// A component with no fields of its own.
template <typename T>
engine::Status LoadPlain(engine::GameObject& o, const Json& j) {
    engine::TemplateFields f{j};
    f.only({});
    if (!f.status) return f.status;
    o.addComponent<T>();
    return engine::success();
}

}  // namespace

void RiderTemplateTypes::Register() {
    engine::ParticleSystem::registerTemplateTypes();  // the grind's sparks, the splash, the jetpack's flames
    AnimationSpeed::RegisterTemplateType();
    using H = HelmetController;
    engine::TemplateRegistry::registerComponent(
        "HelmetController", GearLoader<H>("HelmetBone", &H::HelmetBonePath, "HatHair", &H::HatHairPath));
    // The footballer's extra item stays unset: no rider of ours wears one.
    engine::TemplateRegistry::registerComponent(
        "HelmetControllerFootballer",
        GearLoader<HelmetControllerFootballer>("HelmetBone", &H::HelmetBonePath, "HatHair", &H::HatHairPath));
    using J = JetpackController;
    engine::TemplateRegistry::registerComponent(
        "JetpackController", GearLoader<J>("JetpackBone", &J::JetpackBonePath, "Cape", &J::CapePath));
    // The flames are the pack's children "LeftFlame" and "RightFlame", found when it wakes.
    engine::TemplateRegistry::registerComponent("JetpackParticles", LoadPlain<JetpackParticles>);
}
