/*
 * Builds an AudioSource from its JSON template. The fields are read and the clip is loaded before
 * the component is added, so a template that fails leaves no half-configured source on the object.
 */
#include "engine/audio/AudioTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

namespace {

using json = nlohmann::json;

Status loadAudioSource(GameObject& o, const json& j) {
    TemplateFields f(j);
    f.only({"clip", "loop", "volume", "pitch", "mute", "playOnAwake", "placed", "enabled"});
    // The same starting values as a newly made AudioSource.
    float volume = 1, pitch = 1;
    bool loop = false, mute = false, playOnAwake = false, placed = false, enabled = true;
    f.number("volume", volume, 0, 1);
    // These limits equal the clamp in setPitch, so an accepted value is stored unchanged.
    f.number("pitch", pitch, 0.01f, 3);
    f.boolean("loop", loop);
    f.boolean("mute", mute);
    f.boolean("playOnAwake", playOnAwake);
    f.boolean("placed", placed);
    f.boolean("enabled", enabled);
    if (!f.status) return f.status;
    std::shared_ptr<AudioClip> clip;
    if (j.contains("clip")) {
        if (!j["clip"].is_string()) return Status::failure("field 'clip' must be a resource path");
        auto c = AudioClip::fromResource(j["clip"].get<std::string>());
        if (!c) return Status::failure("field 'clip': " + c.error());
        clip = *c;
        Audio::device().prepare(clip);
    }

    // Settings first, the component enabled last: playOnAwake must see its clip.
    auto* source = o.addComponent<AudioSource>();
    source->setEnabled(false);
    // A template without a clip passes null here; playOnAwake then starts nothing.
    source->setClip(clip);
    source->setVolume(volume);
    source->setPitch(pitch);
    source->setLoop(loop);
    source->setMute(mute);
    source->setPlayOnAwake(playOnAwake);
    source->setPlaced(placed);
    // Enabling can start the clip at once, and the voice takes its volume, pitch, loop and
    // placement at that moment.
    source->setEnabled(enabled);
    return success();
}

}  // namespace

void AudioTemplates::registerTypes() { TemplateRegistry::registerComponent("AudioSource", loadAudioSource); }

}  // namespace engine
