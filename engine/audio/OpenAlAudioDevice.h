#pragma once
// Real sound through OpenAL Soft: one OpenAL source per voice from a fixed set made when the
// device opens, the listener on the main camera, placed voices fading with distance, and the
// library's output limiter on so a crowded moment is squeezed instead of clipped.
//
// The loopback form sounds nothing and mixes only when render() asks for samples: the game's
// own mix in lockstep with its frames, the same samples for the same calls on any machine,
// with no sound card needed (the offline capture and the tests use it).
//
// Distance: inverse, clamped at the reference distance, rolloff 1. The camera rides 4 m
// behind the rider, so a sound at the rider is at full level, one 40 m ahead 20 dB down, and
// from kFadeStart to kFarLimit it fades to silence instead of stopping at a hard edge.
// Placed voices play the clip's mono mix: OpenAL does not place stereo sounds.
#include <array>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
public:
    static constexpr int kVoices = 64;
    static constexpr float kReferenceDistance = 4.0f;
    static constexpr float kRolloff = 1.0f;
    static constexpr float kFadeStart = 120.0f;
    static constexpr float kFarLimit = 150.0f;
    static constexpr int kSampleRate = 44100;
    // The whole mix, before the limiter: the game's busiest moments (a mega ramp's shout,
    // whoosh, wind and glider at once) keep a dB or two under full scale instead of leaning
    // on the limiter, whose ceiling in this library is full scale itself.
    static constexpr float kOutputGain = 0.75f;  // -2.5 dB

    // The default output; fails (with the library's reason) when there is none.
    static Result<std::unique_ptr<OpenAlAudioDevice>> open();
    // The offline mix: 16-bit stereo at 44.1 kHz, rendered on demand.
    static Result<std::unique_ptr<OpenAlAudioDevice>> openLoopback();
    ~OpenAlAudioDevice() override;

    // Loopback only: mixes the next `frames` frames into out (interleaved stereo).
    void render(int16_t* out, int frames);
    bool isLoopback() const { return loopback_; }
    // What the library reports for the output limiter after opening.
    bool limiterOn() const;

    bool isNull() const override { return false; }
    VoiceHandle play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch, float volume, bool loop,
                     const VoicePlacement& placement = {}) override;
    void prepare(const std::shared_ptr<const AudioClip>& clip) override {
        if (clip && clip->frames() >= 2) buffersOf(clip);
    }
    void stop(VoiceHandle voice) override;
    void setPaused(VoiceHandle voice, bool paused) override;
    void setVolume(VoiceHandle voice, float volume) override;
    void setPitch(VoiceHandle voice, float pitch) override;
    void setLoop(VoiceHandle voice, bool loop) override;
    void setPosition(VoiceHandle voice, const glm::vec3& position) override;
    void setListener(const glm::vec3& position, const glm::quat& rotation) override;
    int activeVoices() const override;

    // The level the far fade leaves a placed sound at this distance (1 up to kFadeStart).
    static float farFade(float distance);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        unsigned source = 0;
        uint32_t generation = 0;
        float volume = 1;
        VoicePlacement placement;
        bool active = false;
        bool placed() const { return placement.placed; }
    };
    // A clip's samples on the library's side, stereo as decoded and mixed down to mono.
    struct Buffers {
        std::weak_ptr<const AudioClip> clip;
        unsigned stereo = 0;
        unsigned mono = 0;
    };
    OpenAlAudioDevice() = default;
    static Result<std::unique_ptr<OpenAlAudioDevice>> finishOpening(std::unique_ptr<OpenAlAudioDevice> d,
                                                                    const int* attributes);
    Voice* find(VoiceHandle handle);
    const Voice* find(VoiceHandle handle) const;
    const Buffers& buffersOf(const std::shared_ptr<const AudioClip>& clip);
    void applyGain(const Voice& v);
    bool sounding(const Voice& v) const;

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    bool loopback_ = false;
    void (*renderSamples_)() = nullptr;  // alcRenderSamplesSOFT, looked up at opening
    glm::vec3 listener_{0};
    std::array<Voice, kVoices> voices_{};
    std::map<const AudioClip*, Buffers> buffers_;
};

}  // namespace engine
