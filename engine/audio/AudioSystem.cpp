#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::afterLateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // By index: a source ending may not unregister, but be safe against it.
    const auto& sources = AudioSource::active();
    for (size_t i = 0; i < sources.size(); ++i) {
        AudioSource* s = sources[i];
        if (!s->gameObject().isDestroyed()) s->advance(dt);
    }
}

}  // namespace engine
