#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    NullAudioDevice null;
    std::unique_ptr<AudioDevice> real;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

bool Audio::open(bool headless) {
    close();
    if (headless) return false;
    auto mixer = MixerAudioDevice::open();
    if (!mixer) {
        Log::warning("Audio: " + mixer.error() + "; continuing without sound");
        return false;
    }
    state().real = std::move(*mixer);
    return true;
}

AudioDevice& Audio::device() {
    State& s = state();
    return s.real ? *s.real : static_cast<AudioDevice&>(s.null);
}

bool Audio::isNull() { return !state().real; }

void Audio::close() { state().real.reset(); }

void Audio::reset() {
    close();
    AudioClip::clearCache();
}

}  // namespace engine
