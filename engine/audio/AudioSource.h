#pragma once
// A sound on an object: one clip it plays, loops, pauses and resumes, plus overlapping
// one-shots. The source keeps its own playback clock (advanced by the audio system with the
// unscaled frame time times the pitch), so isPlaying() ends when the clip would have ended
// whether or not a sound card is there.
//
// isPlaying() is false while paused. Disabling the source or its object stops it; enabling
// it again plays from the start when playOnAwake is set.
//
// A placed source sounds at its object's position and fades with distance from the listener
// (an obstacle's engine, the helicopter); an unplaced one sounds at the listener (menus, the
// HUD, the rider's own sounds). Placement is read when a sound starts.
#include <array>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public ComponentT<AudioSource> {
public:
    static constexpr int kMaxOneShots = 8;

    AudioSource() = default;
    // Settings only: a copy is silent until played.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    void play();
    void stop();
    void pause();
    void unPause();
    // Plays the clip once over whatever else the source plays, at volume() x volumeScale.
    // Stopped by stop(), paused by pause(). The oldest is cut when kMaxOneShots are sounding.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    double time() const { return time_; }
    void setTime(double seconds);
    int oneShotsPlaying() const;

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);   // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);     // playback speed; a pitch of 2 ends in half the time
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool placed() const { return placed_; }
    void setPlaced(bool placed) { placed_ = placed; }

    // The audio system's per-frame step. dt: unscaled seconds.
    void advance(float dt);
    // The audio system's per-frame move of a placed source's sounds to its object.
    void followObject();

    // Every enabled source on an active object.
    static const std::vector<AudioSource*>& active();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        VoiceHandle voice = kNoVoice;
        double remaining = 0;  // seconds of clip left
        float volumeScale = 1;
    };
    float effectiveVolume(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
    void startVoice();
    VoicePlacement placement() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool placed_ = false;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    VoiceHandle voice_ = kNoVoice;
    std::array<OneShot, kMaxOneShots> oneShots_{};
};

}  // namespace engine
