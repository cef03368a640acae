#pragma once
// Real sound through SDL2_mixer: the mixer owns the device and calls our hook for the whole
// output, and the hook mixes the voices itself. SDL_mixer's own channels have no pitch and
// cannot start inside a clip; the coin sound needs a rising pitch and a resumed loop must pick
// up where it was, so the voices are ours.
#include <array>
#include <memory>
#include <mutex>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kVoices = 32;
    // Fails (with SDL's reason) when there is no usable audio device.
    static Result<std::unique_ptr<MixerAudioDevice>> open();
    ~MixerAudioDevice() override;

    bool isNull() const override { return false; }
    VoiceHandle play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch, float volume,
                     bool loop) override;
    void stop(VoiceHandle voice) override;
    void setPaused(VoiceHandle voice, bool paused) override;
    void setVolume(VoiceHandle voice, float volume) override;
    void setPitch(VoiceHandle voice, float pitch) override;
    void setLoop(VoiceHandle voice, bool loop) override;
    int activeVoices() const override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        uint32_t generation = 0;
        double position = 0;  // in frames of the clip
        float pitch = 1;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool active = false;
    };
    MixerAudioDevice() = default;
    static void mixHook(void* self, uint8_t* stream, int length);
    void mix(int16_t* out, int frames);
    Voice* find(VoiceHandle handle);

    mutable std::mutex mutex_;
    std::array<Voice, kVoices> voices_{};
    int deviceRate_ = 44100;
};

}  // namespace engine
