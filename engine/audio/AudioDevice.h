#pragma once
// The sound output behind every audio source. Voices are addressed by handles that carry a
// generation, so a handle kept after its voice was reused for another sound does nothing.
// Playback clocks live in the sources, not here: the null device (headless, no sound card)
// needs none, and sources behave the same on both.
//
// A voice is placed (at a point of the world, fading with its distance from the listener) or
// unplaced (at the listener itself: menus, the HUD, the rider's own sounds). Positions are in
// world units (metres) and the world's axes (+x right, +y up, +z forward).
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class AudioClip;

using VoiceHandle = uint64_t;
inline constexpr VoiceHandle kNoVoice = 0;

struct VoicePlacement {
    bool placed = false;
    glm::vec3 position{0};  // world position of a placed voice
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool isNull() const = 0;
    // startSeconds: where in the clip to begin. Returns kNoVoice when nothing can play.
    virtual VoiceHandle play(std::shared_ptr<const AudioClip> clip, double startSeconds, float pitch, float volume,
                             bool loop, const VoicePlacement& placement = {}) = 0;
    // Readies a clip's samples on the device, so its first play in a run allocates nothing.
    virtual void prepare(const std::shared_ptr<const AudioClip>&) {}
    virtual void stop(VoiceHandle voice) = 0;
    virtual void setPaused(VoiceHandle voice, bool paused) = 0;
    virtual void setVolume(VoiceHandle voice, float volume) = 0;
    virtual void setPitch(VoiceHandle voice, float pitch) = 0;
    virtual void setLoop(VoiceHandle voice, bool loop) = 0;
    // Moves a placed voice; an unplaced one stays at the listener.
    virtual void setPosition(VoiceHandle voice, const glm::vec3& position) = 0;
    // The ears: the main camera's pose.
    virtual void setListener(const glm::vec3& position, const glm::quat& rotation) = 0;
    // Voices currently sounding (tests and the debug overlay).
    virtual int activeVoices() const = 0;
};

}  // namespace engine
