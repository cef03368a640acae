#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void AudioSystem::afterLateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // The follow camera has moved in the late updates: the ears are where this frame is seen.
    if (Camera* camera = Camera::main()) {
        const Transform& t = camera->transform();
        Audio::device().setListener(t.position(), t.rotation());
    }
    // By index: a source ending may not unregister, but be safe against it.
    const auto& sources = AudioSource::active();
    for (size_t i = 0; i < sources.size(); ++i) {
        AudioSource* s = sources[i];
        if (s->gameObject().isDestroyed()) continue;
        s->followObject();
        s->advance(dt);
    }
    Audio::renderFrame(dt);
}

}  // namespace engine
