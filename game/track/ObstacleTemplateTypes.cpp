/*
 * Turns the JSON of obstacle and pickup templates into components. Register ties three type names
 * to the loader functions above it, and the registry calls a loader with the object and its JSON.
 * Each loader checks its input before adding the component and returns a Status, so a bad entry
 * yields a message and leaves the object unchanged.
 */
#include "game/track/ObstacleTemplateTypes.h"

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/NoJumpZone.h"
#include "game/track/ObstacleOverride.h"
#include "game/track/SmashObstacle.h"

namespace {

using Json = nlohmann::json;
using engine::Status;

// Looks up a text field in a table of names and writes the matching value. When the field is
// absent or wrong, out keeps the value the caller gave it; only the wrong cases also fail the
// status. The match is exact, including upper and lower case.
template <typename E, size_t N>
void ReadEnum(engine::TemplateFields& f, const char* field, const std::array<LevelEnumName<E>, N>& names, E& out) {
    const Json& j = f.j;
    if (!j.contains(field)) return;
    if (!j[field].is_string()) {
        f.fail(field, "must be text");
        return;
    }
    const std::string text = j[field].get<std::string>();
    for (const auto& entry : names) {
        if (text == entry.name) {
            out = entry.value;
            return;
        }
    }
    // Lists the accepted names in the message, so that a misspelt template can be corrected from
    // the log alone.
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    f.fail(field, ": unknown value \"" + text + "\" (known: " + known + ")");
}

Status LoadOverride(engine::GameObject& o, const Json& j) {
    using Def = HXObstacleDefinition;
    // DEFAULT stands for a field the template leaves out.
    Def::AnimationType animation = Def::AnimationType::DEFAULT;
    Def::HitSound hit = Def::HitSound::DEFAULT;
    Def::IdleSound idle = Def::IdleSound::DEFAULT;
    engine::TemplateFields f(j);
    f.only({"animation", "hitSound", "idleSound"});
    ReadEnum(f, "animation", kObstacleAnimationTypeNames, animation);
    ReadEnum(f, "hitSound", kObstacleHitSoundNames, hit);
    ReadEnum(f, "idleSound", kObstacleIdleSoundNames, idle);
    if (!f.status) return f.status;
    auto* c = o.addComponent<ObstacleOverride>();
    // Sets the current value and the default together. An obstacle may later overwrite the current
    // one, and the Reset...ToDefault methods then bring back what the template said.
    c->DefaultAnimationToPlay = c->animationToPlay = animation;
    c->DefaultHitSoundToPlay = c->hitSoundToPlay = hit;
    c->DefaultIdleSoundToPlay = c->idleSoundToPlay = idle;
    return engine::success();
}

Status LoadSmash(engine::GameObject& o, const Json& j) {
    engine::TemplateFields f(j);
    f.only({"colliders", "ignore", "shouldFlip"});
    bool flip = true;
    f.boolean("shouldFlip", flip);
    // Checked before the two fields below, which are read directly from the JSON and return their
    // own failures.
    if (!f.status) return f.status;
    std::vector<std::string> paths;
    if (j.contains("colliders")) {
        if (!j["colliders"].is_array()) return Status::failure("field 'colliders' must be a list of paths");
        // One entry that is not text rejects the whole component; a missing list simply gives no
        // paths.
        for (const Json& p : j["colliders"]) {
            if (!p.is_string()) return Status::failure("field 'colliders' must be a list of paths");
            paths.push_back(p.get<std::string>());
        }
    }
    int ignore = -1;
    if (j.contains("ignore")) {
        // The type test comes first because get<int> throws on text. A number written as 1.0 is a
        // float to the JSON library and is refused, as is -2.
        if (!j["ignore"].is_number_integer() || j["ignore"].get<int>() < -1)
            return Status::failure("field 'ignore' must be a collider index, or -1 for none");
        ignore = j["ignore"].get<int>();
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
    engine::TemplateFields f(j);
    f.only({"radius"});
    float radius = 1.0f;
    f.number("radius", radius, 0.0f);
    // The radius is set after the zone is added, which is early enough because it is read only
    // when a position is tested.
    if (f.status) o.addComponent<NoJumpZone>()->Radius = radius;
    return f.status;
}

}  // namespace

void ObstacleTemplateTypes::Register() {
    // The buses' and taxi's idle sounds play on a source of their own.
    engine::AudioTemplates::registerTypes();
    engine::TemplateRegistry::registerComponent("ObstacleOverride", LoadOverride);
    engine::TemplateRegistry::registerComponent("SmashObstacle", LoadSmash);
    engine::TemplateRegistry::registerComponent("NoJumpZone", LoadZone);
}
