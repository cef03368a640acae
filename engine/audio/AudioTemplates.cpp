#include "engine/audio/AudioTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

namespace {

using json = nlohmann::json;

Status loadAudioSource(GameObject& o, const json& j) {
    static const char* const kFields[] = {"type", "clip", "loop", "volume", "pitch", "mute", "playOnAwake", "enabled"};
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* f : kFields) known = known || key == f;
        if (!known) return Status::failure("unknown field '" + key + "'");
    }
    std::shared_ptr<AudioClip> clip;
    if (j.contains("clip")) {
        if (!j["clip"].is_string()) return Status::failure("field 'clip' must be a resource path");
        auto c = AudioClip::fromResource(j["clip"].get<std::string>());
        if (!c) return Status::failure("field 'clip': " + c.error());
        clip = *c;
    }
    auto number = [&](const char* field, float& out, float min, float max) {
        if (!j.contains(field)) return success();
        if (!j[field].is_number() || j[field].get<double>() < min || j[field].get<double>() > max)
            return Status::failure("field '" + std::string(field) + "' must be a number from " + std::to_string(min) +
                                   " to " + std::to_string(max));
        out = j[field].get<float>();
        return success();
    };
    auto flag = [&](const char* field, bool& out) {
        if (!j.contains(field)) return success();
        if (!j[field].is_boolean()) return Status::failure("field '" + std::string(field) + "' must be true or false");
        out = j[field].get<bool>();
        return success();
    };
    float volume = 1, pitch = 1;
    bool loop = false, mute = false, playOnAwake = false, enabled = true;
    for (const Status& s : {number("volume", volume, 0, 1), number("pitch", pitch, 0.01f, 3), flag("loop", loop),
                            flag("mute", mute), flag("playOnAwake", playOnAwake), flag("enabled", enabled)})
        if (!s) return s;

    // Settings first, the component enabled last: playOnAwake must see its clip.
    auto* source = o.addComponent<AudioSource>();
    source->setEnabled(false);
    source->setClip(clip);
    source->setVolume(volume);
    source->setPitch(pitch);
    source->setLoop(loop);
    source->setMute(mute);
    source->setPlayOnAwake(playOnAwake);
    source->setEnabled(enabled);
    return success();
}

}  // namespace

void AudioTemplates::registerTypes() { TemplateRegistry::registerComponent("AudioSource", loadAudioSource); }

}  // namespace engine
