#include "game/track/ObstacleTemplateTypes.h"

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/NoJumpZone.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/SmashObstacle.h"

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

template <typename E, size_t N>
Status ReadEnum(const Json& j, const char* field, const std::array<LevelEnumName<E>, N>& names, E& out) {
    if (!j.contains(field)) return engine::success();
    if (!j[field].is_string()) return Status::failure(std::string("field '") + field + "' must be text");
    const std::string text = j[field].get<std::string>();
    for (const auto& entry : names) {
        if (text == entry.name) {
            out = entry.value;
            return engine::success();
        }
    }
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    return Status::failure(std::string("field '") + field + "': unknown value \"" + text + "\" (known: " + known + ")");
}

Status LoadOverride(engine::GameObject& o, const Json& j) {
    using Def = HXObstacleDefinition;
    Def::AnimationType animation = Def::AnimationType::DEFAULT;
    Def::HitSound hit = Def::HitSound::DEFAULT;
    Def::IdleSound idle = Def::IdleSound::DEFAULT;
    for (const Status& s : {OnlyFields(j, {"animation", "hitSound", "idleSound"}),
                            ReadEnum(j, "animation", kObstacleAnimationTypeNames, animation),
                            ReadEnum(j, "hitSound", kObstacleHitSoundNames, hit),
                            ReadEnum(j, "idleSound", kObstacleIdleSoundNames, idle)})
        if (!s) return s;
    auto* c = o.addComponent<ObstacleOverride>();
    c->DefaultAnimationToPlay = c->animationToPlay = animation;
    c->DefaultHitSoundToPlay = c->hitSoundToPlay = hit;
    c->DefaultIdleSoundToPlay = c->idleSoundToPlay = idle;
    return engine::success();
}

Status LoadSmash(engine::GameObject& o, const Json& j) {
    if (Status s = OnlyFields(j, {"colliders", "ignore", "shouldFlip"}); !s) return s;
    std::vector<std::string> paths;
    if (j.contains("colliders")) {
        if (!j["colliders"].is_array()) return Status::failure("field 'colliders' must be a list of paths");
        for (const Json& p : j["colliders"]) {
            if (!p.is_string()) return Status::failure("field 'colliders' must be a list of paths");
            paths.push_back(p.get<std::string>());
        }
    }
    int ignore = -1;
    if (j.contains("ignore")) {
        if (!j["ignore"].is_number_integer() || j["ignore"].get<int>() < -1)
            return Status::failure("field 'ignore' must be a collider index, or -1 for none");
        ignore = j["ignore"].get<int>();
    }
    bool flip = true;
    if (j.contains("shouldFlip")) {
        if (!j["shouldFlip"].is_boolean()) return Status::failure("field 'shouldFlip' must be true or false");
        flip = j["shouldFlip"].get<bool>();
    }
    // Set before the component is added: an active object wakes it at once, and waking
    // finds the colliders by these paths.
    auto component = std::make_unique<SmashObstacle>();
    component->colliderPaths = std::move(paths);
    component->Ignore = ignore;
    component->ShouldFlip = flip;
    o.addComponent(std::move(component));
    return engine::success();
}

Status LoadZone(engine::GameObject& o, const Json& j) {
    if (Status s = OnlyFields(j, {"radius"}); !s) return s;
    float radius = 1.0f;
    if (j.contains("radius")) {
        if (!j["radius"].is_number() || j["radius"].get<float>() < 0.0f)
            return Status::failure("field 'radius' must be a number of 0 or more");
        radius = j["radius"].get<float>();
    }
    o.addComponent<NoJumpZone>()->Radius = radius;
    return engine::success();
}

}  // namespace

void ObstacleTemplateTypes::Register() {
    // The buses' and taxi's idle sounds play on a source of their own.
    engine::AudioTemplates::registerTypes();
    engine::TemplateRegistry::registerComponent("ObstacleOverride", LoadOverride);
    engine::TemplateRegistry::registerComponent("SmashObstacle", LoadSmash);
    engine::TemplateRegistry::registerComponent("NoJumpZone", LoadZone);
}
