/*
 * Ties an emitter to its object's life and builds one from template JSON. Enabling joins the
 * simulation list and may start play; disabling leaves the list and drops the particles. The
 * loader reads the whole description into local settings first and adds the component only when
 * all of it is valid, so a bad field leaves the object without a half-made system. A seed of 0
 * travels through the settings as a request that awake answers.
 */
#include "engine/particles/ParticleSystem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/RenderTemplates.h"

namespace engine {

namespace {
// loadParticleSystem fills in the same shading, blend and sidedness for a template's material, so
// keep the two in step.
Material defaultMaterial() {
    Material m(glm::vec4(1.0f), Shading::Unlit);
    m.name = "Particles";
    m.blend = BlendMode::Alpha;
    m.doubleSided = true;
    return m;
}
}  // namespace

ParticleSystem::ParticleSystem() : material_(defaultMaterial()) {}

// The mesh and list index are left out and take their defaults, so a copy builds its own quads and
// is not listed until it is enabled.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentT<ParticleSystem>(other),
      emitter_(other.emitter_.settings()),
      material_(other.material_),
      playOnAwake_(other.playOnAwake_),
      seeded_(false) {}

void ParticleSystem::awake() {
    if (!seeded_ && emitter_.settings().seed == 0) {
        ParticleEmitter::Settings s = emitter_.settings();
        // Setting the low bit keeps the seed from being 0, which would mean unseeded: a draw of 6
        // becomes 7.
        s.seed = Random::next() | 1u;
        // This clears the particles and remakes the storage, which is why it belongs before any
        // emission.
        emitter_.setSettings(std::move(s));
    }
    seeded_ = true;
}

void ParticleSystem::onEnable() {
    ParticleSimulation::get().add(*this);
    // The emitter gets its place now, so particles emitted before the first simulation step do not
    // use an old transform.
    emitter_.setTransform(transform().localToWorldMatrix());
    if (playOnAwake_) emitter_.play();
}

void ParticleSystem::onDisable() {
    ParticleSimulation::get().remove(*this);
    // Switched off with its object: nothing is left hanging in the air for when it returns.
    emitter_.stop(true);
}

void ParticleSystem::emit(int count) {
    // The stored matrix otherwise dates from the last step, and world-space particles would appear
    // where the object was then.
    emitter_.setTransform(transform().localToWorldMatrix());
    emitter_.emit(count);
}

// ---- template type ---------------------------------------------------------------------------

namespace {

using Json = nlohmann::json;

// fail("seed", "must be a whole number 0 or more") reads "field 'seed' must be a whole number 0 or
// more".
Status fail(const std::string& field, const std::string& what) {
    return Status::failure("field '" + field + "' " + what);
}

Status readRange(const Json& j, const char* field, ParticleEmitter::Range& out) {
    auto it = j.find(field);
    if (it == j.end()) return success();
    if (it->is_number() && it->get<float>() >= 0.0f) {
        out.min = out.max = it->get<float>();
        return success();
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
        (*it)[0].get<float>() >= 0.0f && (*it)[0].get<float>() <= (*it)[1].get<float>()) {
        out.min = (*it)[0].get<float>();
        out.max = (*it)[1].get<float>();
        return success();
    }
    return fail(field, "must be a number 0 or more, or [min, max] with min <= max");
}

// Checks shape and size before callers index into the array, so it has to come first in their
// conditions.
bool numbers(const Json& a, size_t count) {
    if (!a.is_array() || a.size() != count) return false;
    for (const auto& v : a)
        if (!v.is_number()) return false;
    return true;
}

Status readColor(const Json& j, const char* field, glm::vec4& out) {
    auto it = j.find(field);
    if (it == j.end()) return success();
    if (!numbers(*it, 4)) return fail(field, "must be [r, g, b, a] numbers");
    out = glm::vec4((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
    return success();
}

// Returns the failed Status from the enclosing function, so it only fits functions that return
// Status.
#define PARTICLES_TRY(expr)         \
    if (Status s_ = (expr); !s_) { \
        return s_;                  \
    }

Status loadParticleSystem(GameObject& o, const Json& j) {
    TemplateFields f(j);
    f.only({"maxParticles", "duration", "looping", "playOnAwake", "startLifetime", "startSpeed", "startSize",
            "startColor", "gravityModifier", "rateOverTime", "bursts", "shape", "angle", "radius", "colorOverLifetime",
            "sizeOverLifetime", "simulationSpace", "seed", "material"});
    ParticleEmitter::Settings s;
    // Settings defaults to seed 1; 0 is put here so that an absent field asks awake for a random
    // one.
    s.seed = 0;
    bool playOnAwake = true;
    f.integer("maxParticles", s.maxParticles, 0, 100000);
    f.number("duration", s.duration, 0.0f);
    f.boolean("looping", s.looping);
    f.boolean("playOnAwake", playOnAwake);
    f.number("gravityModifier", s.gravityModifier);
    f.number("rateOverTime", s.rateOverTime, 0.0f);
    f.number("angle", s.angle, 0.0f);
    f.number("radius", s.radius, 0.0f);
    f.choice("shape", s.shape, {{"Cone", ParticleEmitter::Shape::Cone}, {"Sphere", ParticleEmitter::Shape::Sphere}});
    f.choice("simulationSpace", s.space,
             {{"Local", ParticleEmitter::Space::Local}, {"World", ParticleEmitter::Space::World}});
    // The reads through f share one status, tested here before the fields that are read by hand.
    if (!f.status) return f.status;
    PARTICLES_TRY(readRange(j, "startLifetime", s.startLifetime));
    PARTICLES_TRY(readRange(j, "startSpeed", s.startSpeed));
    PARTICLES_TRY(readRange(j, "startSize", s.startSize));
    PARTICLES_TRY(readColor(j, "startColor", s.startColor));
    if (auto it = j.find("bursts"); it != j.end()) {
        if (!it->is_array()) return fail("bursts", "must be a list of [time, count]");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& b = (*it)[i];
            // The order matters: numbers() proves there are two entries before b[0] and b[1] are
            // read. [0, 30] passes; [0, 2.5] fails because a count must be whole.
            if (!numbers(b, 2) || b[0].get<float>() < 0.0f || !b[1].is_number_integer() || b[1].get<int>() < 0)
                return fail("bursts", "entry " + std::to_string(i) + " must be [time 0 or more, whole count]");
            s.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
        }
    }
    if (auto it = j.find("colorOverLifetime"); it != j.end()) {
        if (!it->is_array()) return fail("colorOverLifetime", "must be a list of [t, r, g, b, a]");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& k = (*it)[i];
            if (!numbers(k, 5)) return fail("colorOverLifetime", "entry " + std::to_string(i) + " must be [t, r, g, b, a]");
            // Entries are flat, so [1, 1, 1, 1, 0] is t = 1 with colour (1, 1, 1, 0). They may
            // come in any order, since setSettings sorts them.
            s.colorOverLifetime.push_back(
                {k[0].get<float>(), glm::vec4(k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>())});
        }
    }
    if (auto it = j.find("sizeOverLifetime"); it != j.end()) {
        if (!it->is_array()) return fail("sizeOverLifetime", "must be a list of [t, size]");
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& k = (*it)[i];
            if (!numbers(k, 2)) return fail("sizeOverLifetime", "entry " + std::to_string(i) + " must be [t, size]");
            s.sizeOverLifetime.push_back({k[0].get<float>(), k[1].get<float>()});
        }
    }
    if (auto it = j.find("seed"); it != j.end()) {
        // The JSON library stores parsed whole numbers of 0 or more as unsigned, so -1 and 1.5 are
        // both refused.
        if (!it->is_number_unsigned()) return fail("seed", "must be a whole number 0 or more");
        s.seed = it->get<uint32_t>();
    }
    // A material as a MeshRenderer takes; what it leaves out keeps the particle look
    // (unlit, alpha-blended, seen from both sides) rather than the opaque lit default.
    std::shared_ptr<Material> material;
    if (auto it = j.find("material"); it != j.end()) {
        auto m = RenderTemplates::readMaterial(*it);
        if (!m) return fail("material", "is wrong: " + m.error());
        material = *m;
        // Tests whether the key is present, not its value, so a template that asks for the usual
        // lit or opaque look still gets it.
        if (!it->contains("shading")) material->shading = Shading::Unlit;
        if (!it->contains("blend")) material->blend = BlendMode::Alpha;
        if (!it->contains("doubleSided")) material->doubleSided = true;
    }
    auto* ps = o.addComponent<ParticleSystem>();
    ps->setSettings(std::move(s));
    ps->setPlayOnAwake(playOnAwake);
    // Copies the material, so the component has its own to change; without one in the template the
    // constructor's default stays.
    if (material) ps->material() = *material;
    return success();
}

#undef PARTICLES_TRY

}  // namespace

void ParticleSystem::registerTemplateTypes() {
    // Needs to run before templates that name this type are loaded.
    TemplateRegistry::registerComponent("ParticleSystem", loadParticleSystem);
}

}  // namespace engine
