#pragma once
// The sound output behind every audio source. Voices are addressed by handles that carry a
// generation, so a handle kept after its voice was reused for another sound does nothing.
// Playback clocks live in the sources, not here: the null device (headless, no sound card)
// needs none, and sources behave the same on both.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceHandle = uint64_t;
inline constexpr VoiceHandle kNoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool isNull() const = 0;
    // startSeconds: where in the clip to begin. Returns kNoVoice when nothing can play.
    virtual VoiceHandle play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch, float volume,
                             bool loop) = 0;
    virtual void stop(VoiceHandle voice) = 0;
    virtual void setPaused(VoiceHandle voice, bool paused) = 0;
    virtual void setVolume(VoiceHandle voice, float volume) = 0;
    virtual void setPitch(VoiceHandle voice, float pitch) = 0;
    virtual void setLoop(VoiceHandle voice, bool loop) = 0;
    // Voices currently sounding (tests and the debug overlay).
    virtual int activeVoices() const = 0;
};

}  // namespace engine
